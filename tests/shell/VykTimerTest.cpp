/*
 * Checks the shell's frame timer against the virtual clock: one step per frame, whether it is
 * asked for by a read or by Tick, no effect from the time scale, and a cap on long steps.
 */
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "engine/time/Time.h"
#include "shell/VykTimer.h"

namespace {

using VykTimerTest = ShellTest;

TEST_F(VykTimerTest, StepsOncePerFrameWithRealTime) {
    RunFrames(1);
    EXPECT_EQ(VykTimer::deltaTime(), 0.0f);  // the first tick only starts the clock
    RunFrames(1);
    float step = VykTimer::deltaTime();
    EXPECT_NEAR(step, 1.0f / 60.0f, 1e-6f);
    float reading = VykTimer::time;
    EXPECT_EQ(VykTimer::deltaTime(), step);  // a second read in the same frame
    // The deltaTime read above already took this frame's step, so Tick must add nothing.
    VykTimer::Tick();
    EXPECT_EQ(VykTimer::time, reading);
}

TEST_F(VykTimerTest, IgnoresTheTimeScale) {
    RunFrames(1);
    VykTimer::Tick();
    engine::Time::setTimeScale(0.0001f);
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        VykTimer::Tick();
    }
    // 30 frames of 1/60 s make 0.5 s; scaled time would add only about 0.00005 s.
    EXPECT_NEAR(VykTimer::time, 0.5f, 1e-4f);
}

TEST_F(VykTimerTest, LongStallStepsOneSecond) {
    RunFrames(1);
    VykTimer::Tick();
    engine::Time::UseVirtualClock(5.0f);
    RunFrames(1);
    EXPECT_EQ(VykTimer::deltaTime(), 1.0f);
    EXPECT_EQ(VykTimer::time, 1.0f);
}

}  // namespace
