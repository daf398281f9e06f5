#pragma once

class Character;
class Gun;

// Rules of the held gun that the combatant's target choice asks; they move to Gun (Gun::chanceToHit)
// with the gun's parts.
class PendingGunRules {
public:
    PendingGunRules() = delete;

    // The hit score of `holder` firing `gun` at `target`: 0 to 1 for most shooters, above 1 for a
    // soldier's sniper rifle in the clear at long range. The target choice keeps the highest.
    static float chanceToHit(Gun& gun, Character& holder, Character& target);
    // Statistics::assistingFire: +10 for a Fire Team Leader of level 10 or more while another soldier in
    // the game shoots at his target.
    static int assistingFire(Character& shooter, int acc);
};
