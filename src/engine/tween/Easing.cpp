/*
 * Turns linear progress into an eased fraction and converts curves to and from their names.
 * Evaluate settles both ends before it picks a formula, so the formulas only see t strictly
 * between 0 and 1. Both name lookups scan one table, so a new curve needs a case in Evaluate and
 * an entry there.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The array size is written out, so it has to grow together with the list.
constexpr std::array<std::pair<Ease, std::string_view>, 10> kNames{{
    {Ease::Linear, "linear"},
    {Ease::EaseInQuad, "easeInQuad"},
    {Ease::EaseOutQuad, "easeOutQuad"},
    {Ease::EaseInOutQuad, "easeInOutQuad"},
    {Ease::EaseInOutCubic, "easeInOutCubic"},
    {Ease::EaseInSine, "easeInSine"},
    {Ease::EaseOutSine, "easeOutSine"},
    {Ease::EaseInOutSine, "easeInOutSine"},
    {Ease::EaseOutExpo, "easeOutExpo"},
    {Ease::EaseOutQuint, "easeOutQuint"},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    constexpr float halfPi = Mathf::PI * 0.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return t * (2.0f - t);
        case Ease::EaseInOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // The second half mirrors the first: t = 0.75 gives u = 0.5 and 0.875, which is 1
            // minus the 0.125 at t = 0.25. Both halves meet at 0.5.
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::EaseInOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::EaseInSine:
            return 1.0f - std::cos(t * halfPi);
        case Ease::EaseOutSine:
            return std::sin(t * halfPi);
        case Ease::EaseInOutSine:
            return (1.0f - std::cos(Mathf::PI * t)) * 0.5f;
        // Scaled so that the curve reaches 1 at t = 1 without the usual jump of a thousandth at the end.
        case Ease::EaseOutExpo:
            // At t = 0.5 this is 0.96875 / 0.99902, about 0.97, so nearly all of the distance is
            // covered in the first half.
            return (1.0f - std::exp2(-10.0f * t)) / (1.0f - std::exp2(-10.0f));
        case Ease::EaseOutQuint: {
            float u = 1.0f - t;
            return 1.0f - u * u * u * u * u;
        }
    }
    // Reached only by a value that is none of the enumerators, which then moves linearly.
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    // The match is exact, upper and lower case included.
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [e, text] : kNames)
        if (e == ease) return text;
    // An unlisted value gets the name of the linear curve, matching the fallback in Evaluate.
    return "linear";
}

}  // namespace engine
