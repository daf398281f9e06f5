#include "shell/VykExtensions.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

float VykExtensions::WrapValue(float val, float lowerBound, float upperBound) {
    if (val >= lowerBound && val < upperBound) return val;
    // Turns of upperBound only close the gap when the range is at least one turn wide; a value that is
    // not finite would never come into range.
    if (!(upperBound > 0) || lowerBound > 0 || !std::isfinite(val) || !std::isfinite(lowerBound)) {
        engine::Log::Warning("WrapValue cannot wrap " + std::to_string(val) + " into [" +
                             std::to_string(lowerBound) + ", " + std::to_string(upperBound) + ")");
        return std::isfinite(val) ? val : lowerBound;
    }
    // Far-off values first lose whole turns at once (exactly, as fmod is exact); near ones are stepped as
    // they always were.
    if (std::fabs(val) > 64 * upperBound) val = std::fmod(val, upperBound);
    while (val < lowerBound) val += upperBound;
    while (val >= upperBound) val -= upperBound;
    return val;
}

bool VykExtensions::Chance(float first, float second) {
    return engine::Random::Cosmetic().value() < first / second;
}
