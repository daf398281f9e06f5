#pragma once

// Small shared operations and the colour tags the menus put in front of texts.
class VykExtensions {
public:
    static inline const char* colOrange = "<color=#d4641d>";
    static inline const char* colLime = "<color=#b7ef0b>";

    // Brings val into [lowerBound, upperBound) by whole turns of upperBound; every caller wraps angles
    // into [0, 360).
    static float WrapValue(float val, float lowerBound, float upperBound);
    // True with probability first / second (a uniform draw below the ratio). It draws from the cosmetic
    // stream: it decides tracers and shot effects, which only show.
    static bool Chance(float first, float second);
};
