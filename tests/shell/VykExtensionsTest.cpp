/*
 * Checks the helpers for wrapping a number into a range, including input that cannot be wrapped,
 * and for drawing a chance given as a ratio.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ShellTest.h"
#include "engine/random/Random.h"
#include "shell/VykExtensions.h"

namespace {

using VykExtensionsTest = ShellTest;

TEST_F(VykExtensionsTest, WrapValueBringsAnglesIntoRange) {
    struct Case {
        float in, out;
    };
    // The upper end is excluded, so 360 becomes 0. Several turns are taken off at once: -720.5 + 3
    // * 360 = 359.5. The last case is so large that adding or subtracting one turn at a time would
    // not get there.
    const Case cases[] = {{-30, 330},
                          {725, 5},
                          {0, 0},
                          {360, 0},
                          {359.5f, 359.5f},
                          {-360, 0},
                          {-720.5f, 359.5f},
                          {1e9f, std::fmod(1e9f, 360.0f)}};
    for (const Case& c : cases) EXPECT_EQ(VykExtensions::WrapValue(c.in, 0, 360), c.out) << c.in;
}

TEST_F(VykExtensionsTest, WrapValueRefusesWhatCannotBeWrapped) {
    float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(VykExtensions::WrapValue(inf, 0, 360), 0.0f);
    EXPECT_EQ(VykExtensions::WrapValue(std::nanf(""), 0, 360), 0.0f);
    // The range from 100 to 360 spans only 260, so 50 comes back unchanged, as does 10 for the
    // empty range. Infinity and NaN give 0 instead.
    EXPECT_EQ(VykExtensions::WrapValue(50, 100, 360), 50.0f);  // a range narrower than one turn
    EXPECT_EQ(VykExtensions::WrapValue(10, 0, 0), 10.0f);
    EXPECT_TRUE(engine::Log::CaptureContains("WrapValue cannot wrap"));
}

TEST_F(VykExtensionsTest, ChanceFollowsTheRatio) {
    // A fixed seed makes the draws repeatable. 8000 draws at 1 in 4 should give 2000 hits, and 200
    // either way is accepted.
    engine::Random::Cosmetic().InitState(12345);
    int hits = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) hits += VykExtensions::Chance(1, 4) ? 1 : 0;
    EXPECT_NEAR(hits, draws / 4, draws / 40);
    EXPECT_FALSE(VykExtensions::Chance(0, 4));
}

}  // namespace
