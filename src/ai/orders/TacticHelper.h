#pragma once

class Character;

// Whether some special orders can be offered to a soldier now (the order menus add the class, level,
// item and cooldown conditions).
class TacticHelper {
public:
    TacticHelper() = delete;

    // A team-mate who can be revived lies within the soldier's 5 s reach.
    static bool isStabilizeAvailable(Character& user);
    // A closed door joining rooms, not claimed this turn, lies within the soldier's 5 s reach.
    static bool isWedgeDoorAvailable(Character& user);
    // Some enemy of the battle is alive and revealed; the soldier takes no part.
    static bool isSurpriseAvailable(Character& user);
    static bool isThrowAndGoAvailable(Character& /*user*/) { return false; }
    static bool isCatchAvailable(Character& /*user*/) { return false; }
};
