/*
 * Plays the native side of the iOS bridge by sending named messages to the SDK's callback
 * receiver, then checks the volume, the advert callbacks and the log. The fixture installs the
 * bridge before it asks for the instance, and takes the receiver from that same SDK. An advert's
 * callback can be run by the next frame or by a native message, whichever comes first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "platform_sdk/Hublane.h"
#include "platform_sdk/HublanePlatformIOS.h"
#include "support/EngineFixture.h"

namespace {

class IosBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetOverride("HublaneSettings", R"({"mixer": "GameMixer"})");
        Hublane::UseBridge([](engine::Object& sdk) {
            Hublane::PlatformIOS::RegisterMessages();
            return sdk.AddComponent<Hublane::PlatformIOS>();
        });
        ios = dynamic_cast<Hublane::PlatformIOS*>(Hublane::instance());
        ASSERT_NE(ios, nullptr);
        sdk = Hublane::callbackReceiver();
        // Capturing starts last, so lines logged while the bridge is set up stay out of the
        // checks.
        engine::Log::StartCapture();
    }
    Hublane::PlatformIOS* ios = nullptr;
    engine::Object* sdk = nullptr;
};

TEST_F(IosBridgeTest, TheNativeVolumeMessageSetsTheMaster) {
    engine::AudioMixer::Main().SetFloat(engine::AudioMixer::kMusicAttenuation, -30);
    EXPECT_TRUE(sdk->SendMessage("SetVolume", "0.5"));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
    // Starts at 1 so that a read which leaves it untouched can't pass for the expected 0.
    float db = 1;
    engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kMusicAttenuation, db);
    EXPECT_FLOAT_EQ(db, 0) << "both game volumes read 1 here";

    // Drops the lines so far, so the empty capture below speaks for these four texts alone.
    engine::Log::TakeCapture();
    for (const char* text : {"half", "", "0,5x", "NaN"}) {
        EXPECT_TRUE(sdk->SendMessage("SetVolume", text));
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f) << text;
    }
    EXPECT_EQ(engine::Log::TakeCapture(), "") << "a text that is no number is ignored without a line";
    EXPECT_TRUE(sdk->SendMessage("SetVolume"));
    EXPECT_TRUE(
        engine::Log::CaptureContains("Provided volume is null (?"
                                     "?)"));
}

TEST_F(IosBridgeTest, AnAdvertCompletesOnceInTheNextFrame) {
    int done = 0;
    Hublane::ShowAd("{hublane:ad.replay}", [&] { ++done; });
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1);
    // The frame before has already used up the stored callback, so this late message is received
    // and logged but leaves the count at 1.
    EXPECT_TRUE(sdk->SendMessage("AdComplete"));
    RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(engine::Log::CaptureContains("EngineNative AdComplete received"));

    // The native side's completion runs the stored one at once.
    Hublane::ShowAd("{hublane:ad.replay}", [&] { ++done; });
    // No frame runs between the advert and the check, so the count of 2 can come from this message
    // alone.
    sdk->SendMessage("AdComplete");
    EXPECT_EQ(done, 2);
    Hublane::Event("{hublane:event.kill:an enemy is killed}", 1.0f);
    EXPECT_TRUE(engine::Log::CaptureContains("{hublane:event.kill:an enemy is killed}(1)"));
    EXPECT_FALSE(Hublane::CheatMode());
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 1);
}

}  // namespace
