/*
 * Checks the Mathf helpers for rounding, interpolation, angles and smoothing, mainly at their
 * edges: exact halves, values too large for an int, ranges of zero width and time steps of zero.
 * SmoothDamp is the one that carries state, through a velocity the caller keeps between calls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {
// The meaning of t depends on the table: a fraction, a value inside the range or a step. The
// Repeat and PingPong tables leave it at 0 and do not use it.
struct Case3 {
    float a, b, t, expected;
};
}  // namespace

// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999997f is there
// because adding 0.5 to it in float already gives 1, so rounding by adding and flooring would
// fail.
TEST(Mathf, RoundsHalvesToEven) {
    struct {
        float in;
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},        {3.5f, 4},       {-0.5f, 0},
                 {-1.5f, -2}, {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {-3.4f, -3}};
    for (auto c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
    }
    EXPECT_EQ(Mathf::RoundHalfToEven(-3.5), -4.0);
    EXPECT_EQ(Mathf::RoundHalfToEven(4503599627370497.0), 4503599627370497.0);  // 2^52 + 1 is already whole
}

TEST(Mathf, RoundingSeesSinglePrecisionProducts) {
    // In float arithmetic 1.05f * 30 is 31.4999981 and 50 * 1.1 * 1.1 is exactly 60.5.
    float a = 1.05f;
    float b = 1.1f;
    EXPECT_EQ(Mathf::RoundToInt(a * 30.0f), 31);
    // Kept in double, the product would be about 60.5000026 and round to 61; in float it is an
    // exact half and goes to the even 60.
    EXPECT_EQ(Mathf::RoundToInt(50.0f * b * b), 60);
}

// Casting a float that is out of range or NaN to int is undefined in C++, so the helpers must
// handle these before the cast. The absolute value of INT_MIN does not fit in an int and becomes
// INT_MAX.
TEST(Mathf, IntegerConversionsSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
}

TEST(Mathf, Interpolation) {
    const Case3 lerp[] = {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.5f, 5}};
    for (auto c : lerp) EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.expected) << c.t;
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, -0.5f), -5);

    // Here t holds the value to locate. On the falling range, (2.5 - 10) / (0 - 10) = 0.75; the
    // zero-width range 3 to 3 gives 0 instead of dividing by zero.
    const Case3 inverse[] = {
        {0, 10, 2.5f, 0.25f}, {10, 0, 2.5f, 0.75f}, {0, 10, 20, 1}, {0, 10, -5, 0}, {3, 3, 3, 0}};
    for (auto c : inverse) EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.t), c.expected) << c.t;

    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // t * t * (3 - 2 * t) is 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0);
    EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
}

TEST(Mathf, AnglesTakeTheShortWay) {
    // Deltas lie above -180 and up to 180, so an exact half turn is positive. From 10 to 350 is
    // 340, which becomes -20; from 0 to -190 becomes 170.
    struct {
        float current, target, delta;
    } deltas[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -190, 170}, {720, 30, 30}};
    for (auto c : deltas) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2), 370);  // t is clamped to 1: the full 20 degrees
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The step of 30 covers the gap of 20, so the target comes back as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(1, 0), 90);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(0, -1), 180);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(-1, -1), -135);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180);
}

TEST(Mathf, RepeatPingPongAndMoveTowards) {
    // b is the length. -10 wraps up to 350, and a length of zero gives 0, not NaN.
    const Case3 repeat[] = {{370, 360, 0, 10}, {-10, 360, 0, 350}, {720, 360, 0, 0}, {5, 0, 0, 0}};
    for (auto c : repeat) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a << " " << c.b;
    // The value runs up to the length and back down: 1.5 on length 1 is 0.5 past the top, so it
    // returns to 0.5.
    const Case3 pingPong[] = {{0.5f, 1, 0, 0.5f}, {1.5f, 1, 0, 0.5f},    {2, 1, 0, 0},
                              {1, 1, 0, 1},       {-0.25f, 1, 0, 0.25f}, {3, 0, 0, 0}};
    for (auto c : pingPong) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a << " " << c.b;
    // A step larger than the gap stops at the target, while a negative step moves away from it.
    const Case3 towards[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {0, 10, -1, -1}};
    for (auto c : towards) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.t), c.expected) << c.t;
}

TEST(Mathf, SignAndApproximately) {
    // Zero counts as positive, so Sign does not return 0 for it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    // The tolerance grows with the numbers: 2 apart at 1e6 is a relative gap of 2e-6 and differs,
    // 1 apart at 1e7 is 1e-7 and counts as equal.
    struct {
        float a, b;
        bool expected;
    } cases[] = {{1, 1.0000001f, true}, {1, 1.00001f, false},    {0, Mathf::Epsilon, true},
                 {0, 1e-43f, false},    {1e6f, 1e6f + 2, false}, {1e7f, 1e7f + 1, true},
                 {-1, 1, false}};
    for (auto c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float position = 0, velocity = 0;
    float previous = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // velocity is updated by reference and must be passed back in each frame. 600 frames are
        // ten seconds, over 33 times the smoothing time.
        position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(position, 10.0f);
        ASSERT_GE(position, previous);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);

    // A large frame step cannot jump past the target either.
    position = 0;
    // Velocity left from the first run would otherwise carry into this one.
    velocity = 0;
    // One step of 5 seconds is 500 times the smoothing time.
    position = Mathf::SmoothDamp(position, 1, velocity, 0.01f, Mathf::Infinity, 5.0f);
    EXPECT_LE(position, 1.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroStep) {
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        position = Mathf::SmoothDamp(position, 100, velocity, 0.3f, 2.0f, 1.0f / 60);
    }
    EXPECT_LE(position, 2.0f + 1e-3f);  // one second at no more than 2 units per second
    // The lower bound makes sure the speed limit slows the motion without stopping it.
    EXPECT_GT(position, 1.0f);

    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.3f, Mathf::Infinity, 0), 5);
    EXPECT_EQ(velocity, 0);  // no 0 / 0
    velocity = 3;
    // With no time passed the position stays at 4, even with a velocity of 3 and a target still
    // ahead.
    EXPECT_EQ(Mathf::SmoothDamp(4, 5, velocity, 0.3f, Mathf::Infinity, 0), 4);
    EXPECT_FALSE(std::isnan(velocity));
}
