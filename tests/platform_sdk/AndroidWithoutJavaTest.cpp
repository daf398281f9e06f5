/*
 * Runs the Hublane calls over the Android bridge with no Java runtime, and checks that they fall
 * back to harmless answers and log the reason.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "platform_sdk/Hublane.h"
#include "platform_sdk/HublanePlatformAndroid.h"
#include "support/EngineFixture.h"

namespace {

// The phone bridge where no Java runtime answers: every call is logged and answered with its default, and
// the game goes on.
class AndroidWithoutJavaTest : public EngineTest {};

TEST_F(AndroidWithoutJavaTest, EveryCallAnswersItsDefault) {
    // Capture starts before the bridge is made, because the missing class is logged while the
    // bridge is being set up.
    engine::Log::StartCapture();
    Hublane::UseBridge([](engine::Object& sdk) { return sdk.AddComponent<Hublane::PlatformAndroid>(); });
    ASSERT_NE(dynamic_cast<Hublane::PlatformAndroid*>(Hublane::instance()), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("Android SDK class hublane.sdk.Hublane not found"));
    EXPECT_FALSE(Hublane::CheatMode());
    EXPECT_FALSE(Hublane::ScreenshotMode());
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 1);
    EXPECT_FLOAT_EQ(Hublane::GameSoundFxVolume(), 1);
    EXPECT_FALSE(Hublane::RequestReviewIfRelevant());
    // The caller's own fallback, the second argument, comes back.
    EXPECT_EQ(Hublane::GetExperiment("e", "control"), "control");
    int done = 0;
    Hublane::ShowAd("{hublane:ad.replay}", [&] { ++done; });
    RunFrames(2);
    // The completion callback still runs, and just once, so a game that waits for the advert to
    // end is not left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(engine::Log::CaptureContains("Android SDK call getMusicVolume failed: no Java runtime"));
}

}  // namespace
