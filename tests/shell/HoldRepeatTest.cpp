#include <gtest/gtest.h>

#include <vector>

#include "ShellTest.h"
#include "engine/time/Time.h"
#include "shell/HoldRepeat.h"

namespace {

using HoldRepeatTest = ShellTest;

TEST_F(HoldRepeatTest, ATapStepsOnceOnReleaseAndAStrayReleaseNever) {
    HoldRepeat hold;
    EXPECT_FALSE(hold.Pressed(true));
    RunFrames(1);
    EXPECT_FALSE(hold.Tick());
    EXPECT_TRUE(hold.Pressed(false));
    EXPECT_FALSE(hold.Pressed(false)) << "a release with no press before it";
    EXPECT_FALSE(hold.Tick()) << "nothing counts between presses";
}

// Held for 90 frames of 1/60 s: the first step after 0.25 s, then waits each 0.9 of the one before. A
// control that keeps real time does so only while the game is slowed; the others slow down with it.
TEST_F(HoldRepeatTest, AHoldStepsAfterAShrinkingWaitInItsClock) {
    const std::vector<int> paced{16, 30, 43, 54, 64, 73, 81, 89};
    const struct {
        float timeScale;
        bool realTimeWhenSlowed;
        std::vector<int> steps;
    } cases[] = {
        {1, false, paced}, {1, true, paced}, {0.1f, false, {}}, {0.1f, true, paced}, {0, true, paced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " real " << c.realTimeWhenSlowed);
        engine::Time::setTimeScale(c.timeScale);
        RunFrames(1);
        VykTimer::Tick();  // the real-time clock runs from here
        HoldRepeat hold;
        hold.realTimeWhenSlowed = c.realTimeWhenSlowed;
        hold.Pressed(true);
        std::vector<int> steps;
        for (int frame = 1; frame <= 90; ++frame) {
            RunFrames(1);
            if (hold.Tick()) steps.push_back(frame);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(hold.Pressed(false), c.steps.empty()) << "a hold that stepped adds none on release";
    }
}

}  // namespace
