#pragma once
#include <climits>
#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers in 32-bit float arithmetic. Every rounding to an integer in the project goes through
// RoundHalfToEven (Round, RoundToInt): halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
class Mathf {
public:
    Mathf() = delete;

    // Each constant is the float nearest the true value.
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = 0.0174532924f;
    static constexpr float Rad2Deg = 57.29578f;
    // Smallest positive float (a denormal), as the engine's float tests use it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates between two angles in degrees along the shorter way round; t is clamped.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Signed shortest difference from `current` to `target` in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Where `value` lies between a and b as a fraction clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Triangle wave between 0 and length; 0 when length is 0.
    static float PingPong(float t, float length);
    // t wrapped into [0, length); 0 when length is 0. Inline, like the roundings below: the simulation
    // wraps and rounds many times a tick.
    static float Repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static bool Approximately(float a, float b);
    // Critically damped move of `current` towards `target` for one frame of `deltaTime` seconds, reaching it
    // in about `smoothTime` seconds and never faster than `maxSpeed`. `currentVelocity` carries over between
    // frames.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // Hermite ease between from and to; t is clamped.
    static float SmoothStep(float from, float to, float t);

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    // INT_MIN has no positive counterpart: it saturates to INT_MAX.
    static constexpr int Abs(int i) { return i == INT_MIN ? INT_MAX : (i < 0 ? -i : i); }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static float Floor(float f) { return std::floor(f); }
    static float Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
    // The integer conversions saturate at the int range and give 0 for NaN instead of undefined behaviour.
    static int FloorToInt(float f) { return SaturateToInt(std::floor(static_cast<double>(f))); }
    static int CeilToInt(float f) { return SaturateToInt(std::ceil(static_cast<double>(f))); }
    static int RoundToInt(float f) { return SaturateToInt(RoundHalfToEven(f)); }
    // The project's one rounding rule: nearest integer, halves to the even neighbour.
    static double RoundHalfToEven(double value) {
        const double down = std::floor(value);
        const double frac = value - down;  // exact for every finite double
        if (frac < 0.5) return down;
        if (frac > 0.5) return down + 1.0;
        return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
    }

    // atan2 in degrees, in (-180, 180].
    static float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }

private:
    static int SaturateToInt(double value) {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
        if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
        return static_cast<int>(value);
    }
};

}  // namespace engine
