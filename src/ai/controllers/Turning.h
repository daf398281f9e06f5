#pragma once

class Character;

// How the action controllers turn a character toward a facing: one sixth of the remaining angle per
// simulation tick, finished below one degree.
class Turning {
public:
    Turning() = delete;

    // The difference of two facings the shorter way round, in [0, 180].
    static float difference(float a, float b);
    static bool reached(float facing, float target) { return difference(facing, target) < 1; }
    // Sets the desired facing and turns one tick toward it.
    static void toward(Character& c, float target);
};
