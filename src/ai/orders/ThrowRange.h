#pragma once

class PlayerCharacter;

// How far a soldier throws (cells), which the throw orders give their planning tools.
class ThrowRange {
public:
    ThrowRange() = delete;
    // A grenade order: the breach specialist's range grows with his special rating; everyone else throws 10.
    static float forGrenade(PlayerCharacter& thrower);
    // A throw-and-go: every class's range follows the special rating.
    static float forThrowAndGo(PlayerCharacter& thrower);
};
