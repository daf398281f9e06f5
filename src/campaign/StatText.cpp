/*
 * Turns stat values into text, with Rounded and Signed both passing through Number's format.
 */
#include "campaign/StatText.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"

std::string StatText::Number(float value) {
    return engine::Numbers::Format(value, "G", engine::Culture::Current());
}

std::string StatText::Rounded(float value) {
    // 0.125 becomes 12.5, rounds to 12 and shows as 0.12.
    double hundredths = engine::Mathf::RoundHalfToEven(double(value) * 100.0);
    return Number(float(hundredths / 100.0));
}

std::string StatText::Signed(float value) {
    return (value >= 0.f ? "+" : "-") + Number(std::fabs(value));
}
