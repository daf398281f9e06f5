/*
 * Steps colour tweens frame by frame and checks their factor, the widget's colour and the finish
 * notifications. Sixty frames make one second of real time, so each frame count converts directly
 * into an expected factor. Several waits run one frame past the exact end, so rounding in the
 * summed time cannot leave a tween just short of finishing.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/ColorTween.h"

using namespace engine;

namespace {

class UiColorTweenTest : public UiTest {
protected:
    // Fading from all zeros to all ones makes every colour channel equal to the tween's factor.
    ColorTween* Tween(const std::string& name, bool realTime, float duration = 1, float delay = 0) {
        Sprite* s = AddSprite(name, 0, 0, 10, 10);
        auto* t = s->gameObject()->AddComponent<ColorTween>();
        t->from = Color(0, 0, 0, 0);
        t->to = Color(1, 1, 1, 1);
        t->duration = duration;
        t->delay = delay;
        t->ignoreTimeScale = realTime;
        t->onFinished.push_back(
            [this](ColorTween& sender) { finished.push_back(sender.gameObject()->name()); });
        return t;
    }
    std::vector<std::string> finished;
};

// After 30 frames at half speed the scaled tween has had 0.25 s. At 60 frames the real one
// finishes and disables itself while the other stands at 0.5, which leaves 30 frames at full
// speed.
TEST_F(UiColorTweenTest, ScaledTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
    Time::setTimeScale(0.5f);
    ColorTween* real = Tween("Real", true);
    ColorTween* scaled = Tween("Scaled", false);
    RunFrames(30);  // half a second of real time
    EXPECT_NEAR(real->tweenFactor(), 0.5f, 1e-3f);
    EXPECT_NEAR(scaled->tweenFactor(), 0.25f, 1e-3f);
    EXPECT_NEAR(scaled->GetComponent<Widget>()->color.r, 0.25f, 1e-3f);

    RunFrames(30);
    EXPECT_EQ(real->tweenFactor(), 1);
    EXPECT_EQ(real->GetComponent<Widget>()->color, Color(1, 1, 1, 1));
    EXPECT_FALSE(real->enabled());
    EXPECT_NEAR(scaled->tweenFactor(), 0.5f, 1e-3f);
    EXPECT_EQ(finished, std::vector<std::string>{"Real"});

    Time::setTimeScale(0);  // paused game: scaled tweens hold still
    RunFrames(60);
    EXPECT_NEAR(scaled->tweenFactor(), 0.5f, 1e-3f);
    Time::setTimeScale(1);
    RunFrames(31);
    EXPECT_EQ(finished, (std::vector<std::string>{"Real", "Scaled"}));
}

TEST_F(UiColorTweenTest, DelayReverseAndPingPong) {
    ColorTween* t = Tween("Fade", true, 0.5f, 0.25f);
    RunFrames(15);  // the delay
    EXPECT_EQ(t->tweenFactor(), 0);
    RunFrames(15);
    EXPECT_NEAR(t->tweenFactor(), 0.5f, 1e-3f);
    RunFrames(16);
    EXPECT_EQ(finished.size(), 1u);

    // Starts the finished tween again; its factor holds at 1 through the 15 delay frames.
    t->PlayReverse();  // from the end back to the start, after the delay again
    RunFrames(15);
    EXPECT_EQ(t->tweenFactor(), 1);
    RunFrames(31);
    EXPECT_EQ(t->tweenFactor(), 0);
    EXPECT_EQ(t->GetComponent<Widget>()->color, Color(0, 0, 0, 0));
    EXPECT_EQ(finished.size(), 2u);

    ColorTween* pulse = Tween("Pulse", true, 0.5f);
    pulse->style = ColorTween::Style::PingPong;
    // 45 frames are 0.75 s, one and a half durations. Turning round is no finish, so the count
    // stays at 2.
    RunFrames(45);  // up in 0.5 s, then half way down
    EXPECT_NEAR(pulse->tweenFactor(), 0.5f, 1e-3f);
    EXPECT_FALSE(pulse->playingForward());
    EXPECT_TRUE(pulse->enabled());
    EXPECT_EQ(finished.size(), 2u);
}

}  // namespace
