#pragma once

// The card grid of the player's custom guns. So far only its test of which soldier carries a gun.
class RurozOwnedWeaponList {
public:
    // Whether a soldier of a created squad carries the custom gun; the first match (squads 1..8, soldiers
    // 1..4) sets `gunOwner` and `squadOwner`, which are 0 otherwise.
    static bool GunIdInUse(int gunId, int& gunOwner, int& squadOwner);
};
