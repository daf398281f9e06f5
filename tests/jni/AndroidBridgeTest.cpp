#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/jni/JniRuntime.h"
#include "engine/log/Log.h"
#include "platform_sdk/Hublane.h"
#include "platform_sdk/HublanePlatformAndroid.h"
#include "shell/StartUpTest.h"
#include "support/EngineFixture.h"

namespace {

using engine::JavaType;
using Android = Hublane::PlatformAndroid;

// The process's one virtual machine, with the stand-in SDK class on its class path.
engine::jni::JniRuntime& Jvm() {
    // A function-local static, so the machine is made on first use and then kept for later tests.
    // The fixtures only lend its address to JavaRuntime.
    static std::unique_ptr<engine::jni::JniRuntime> runtime = [] {
        std::string error;
        auto made = engine::jni::JniRuntime::Create(STACKUP_JAVA_CLASSES, error);
        EXPECT_NE(made, nullptr) << error;
        return made;
    }();
    return *runtime;
}

std::string Stand(const std::string& method, std::vector<engine::JavaValue> args = {},
                  JavaType result = JavaType::Void) {
    engine::JavaCallResult r = Jvm().CallStatic(Android::kSdkClass, method, args, result);
    EXPECT_TRUE(r.ok) << method << ": " << r.error;
    return r.ok && result == JavaType::String ? std::get<std::string>(r.value) : std::string();
}

// The phone bridge against the stand-in of the SDK class, which records every call with its Java types.
class AndroidBridgeTest : public EngineTest {
protected:
    // The order matters: the runtime must be installed before the bridge wakes, because waking
    // already calls setVolumeCallback in Java.
    void SetUp() override {
        EngineTest::SetUp();
        engine::JavaRuntime::Install(&Jvm());
        // The reset comes before the bridge is made, so the binding call stays in the record,
        // where the first test looks for it.
        Stand("reset");
        engine::Resources::SetOverride("HublaneSettings", R"({"mixer": "GameMixer"})");
        Hublane::UseBridge([](engine::Object& sdk) { return sdk.AddComponent<Android>(); });
        // The cast fails if another bridge is active. The assertion after it then keeps the test
        // body from running with a null pointer.
        bridge = dynamic_cast<Android*>(Hublane::instance());
        ASSERT_NE(bridge, nullptr);
        engine::Log::StartCapture();
    }
    // The engine is torn down while the runtime is still installed, so whatever goes away there
    // can still reach Java. Only then is the pointer cleared.
    void TearDown() override {
        EngineTest::TearDown();
        engine::JavaRuntime::Install(nullptr);
    }
    // Reading also empties the record: the second Calls() in the first test no longer holds the
    // setVolumeCallback line.
    static std::string Calls() { return Stand("takeCalls", {}, JavaType::String); }

    Android* bridge = nullptr;
};

TEST_F(AndroidBridgeTest, EveryOperationCallsItsMethodWithItsArgumentsInOrderAndType) {
    // This read also clears the binding call, so the long comparison below starts at logEvent.
    EXPECT_EQ(Calls(), "setVolumeCallback(VolumeCallback:)") << "bound as the bridge wakes";
    Hublane::LogEvent("onboarding.complete", 1, 2, 3, "a", "b", "c");
    Hublane::LogDebug("debug");
    Hublane::LogInfo("info");
    // The null second argument must arrive in Java as an empty string, recorded as "String:" with
    // nothing after it.
    Hublane::LogError("bad", nullptr);
    Hublane::Event("{hublane:event.kill:an enemy is killed}", 1.0f);
    Hublane::ShowAd("{hublane:ad.replay}", [] {});
    // The enum crosses as its number, so Large is recorded as Integer:2.
    Hublane::SetIconSize(Hublane::IconSize::Large);
    EXPECT_TRUE(Hublane::CheatMode());
    EXPECT_TRUE(Hublane::ScreenshotMode());
    // Each volume is set and then read, and both the setter and the getter must show up in the
    // record. A bridge that remembered the value would return 0.25 too, but would leave no
    // getMusicVolume() line.
    Hublane::GameMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 0.25f) << "read from the SDK, not cached";
    Hublane::GameSoundFxVolume(0.5f);
    EXPECT_FLOAT_EQ(Hublane::GameSoundFxVolume(), 0.5f);
    Hublane::RequestReview();
    EXPECT_TRUE(Hublane::RequestReviewIfRelevant());
    Hublane::OpenMoreGames();
    Hublane::Share("A", "B", "C");
    EXPECT_EQ(Hublane::GetExperiment("e1", "control"), "variant-e1");
    // One exact comparison covers order, argument types and the absence of extra calls, so a new
    // Java call made by one of these operations changes this text.
    EXPECT_EQ(
        Calls(),
        "logEvent(String:onboarding.complete,Integer:1,Integer:2,Integer:3,String:a,String:b,String:c)\n"
        "logDebug(String:debug)\n"
        "logInfo(String:info)\n"
        "logError(String:bad,String:)\n"
        "showAd(String:{hublane:ad.replay},AdCompletionCallback:)\n"
        "setIconSize(Integer:2)\n"
        "isCheatMode()\n"
        "isScreenshotMode()\n"
        "setMusicVolume(Float:0.25)\n"
        "getMusicVolume()\n"
        "setSoundFxVolume(Float:0.5)\n"
        "getSoundFxVolume()\n"
        "requestReview()\n"
        "requestReviewIfRelevant()\n"
        "openMoreGames()\n"
        "share(String:A,String:B,String:C)\n"
        "getExperiment(String:e1,String:control)")
        << "an event tag never reaches the SDK";
    EXPECT_TRUE(
        engine::Log::CaptureContains("Android SDK returned value=variant-e1 for experiment with id e1"));
}

// Order is kept in one list for both kinds of callback, so the test sees their sequence as well as
// their number.
TEST_F(AndroidBridgeTest, CallbacksFromAJavaThreadRunOnTheMainThreadInOrderOnce) {
    std::vector<std::string> order;
    // Music is set to 0.25 so that a master value of 1 in the callback cannot be the music volume
    // passed on.
    Hublane::GameMusicVolume(0.25f);
    Hublane::ShowAd("{hublane:ad.replay}", [&] { order.push_back("ad"); });
    Hublane::SetVolumeCallback([&](float master) { order.push_back("volume " + std::to_string(master)); });
    // The first number is how often the advert completes, the second how many volume changes
    // follow. With 2 and 2 the list gets three entries, as the second completion of the same
    // advert is dropped.
    Stand("fireFromThread", {int32_t(2), int32_t(2)});
    EXPECT_TRUE(order.empty()) << "nothing runs on the SDK's thread";
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"ad", "volume 1.000000", "volume 1.000000"}))
        << "the advert once, the volume changes each with master 1";
    // Further frames must add nothing: a callback that has run may not stay queued.
    RunFrames(2);
    EXPECT_EQ(order.size(), 3u);
}

// The volume change carries no level of its own into the mixer: the levels are the ones stored in
// the SDK just before.
TEST_F(AndroidBridgeTest, AVolumeChangeSetsTheMixerFromTheSdksVolumesAtMasterOne) {
    Hublane::GameMusicVolume(0.25f);
    Hublane::GameSoundFxVolume(0);
    Stand("fireFromThread", {int32_t(0), int32_t(1)});
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "music at 0.25 does not turn the effects down";
    // Both start at 0, which neither expectation accepts, so a parameter that was not read cannot
    // pass.
    float music = 0, effects = 0;
    engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kMusicAttenuation, music);
    engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kSoundFxAttenuation, effects);
    // Both results fit a straight line, -80 + 80 * volume: 0.25 gives -60 and 0 gives -80. A
    // decibel formula such as 20 * log10(0.25) would give about -12 instead.
    EXPECT_FLOAT_EQ(music, -60);
    EXPECT_FLOAT_EQ(effects, -80);
}

TEST_F(AndroidBridgeTest, AFailingJavaCallGivesItsDefaultAndALine) {
    // Marks each method by name to throw when called. The expected fallbacks are false for the
    // questions, 1 for the volumes and the caller's own default for the experiment.
    for (const char* method : {"isCheatMode", "isScreenshotMode", "getMusicVolume", "getSoundFxVolume",
                               "requestReviewIfRelevant", "getExperiment", "showAd", "share"})
        Stand("failOn", {std::string(method)});
    EXPECT_FALSE(Hublane::CheatMode());
    EXPECT_FALSE(Hublane::ScreenshotMode());
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 1);
    EXPECT_FLOAT_EQ(Hublane::GameSoundFxVolume(), 1);
    EXPECT_FALSE(Hublane::RequestReviewIfRelevant()) << "nothing was asked";
    EXPECT_EQ(Hublane::GetExperiment("e1", "control"), "control");
    Hublane::Share("A", "B", "C");
    int done = 0;
    Hublane::ShowAd("{hublane:ad.replay}", [&] { ++done; });
    // The completion must not run inside ShowAd itself, so a caller sees the same order of events
    // whether the advert fails or plays.
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1) << "a failed advert still completes, once, in the next pass";
    RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(
        engine::Log::CaptureContains("Android SDK call isCheatMode failed: java.lang.IllegalStateException"));

    // A method the class does not have, and a class that is not there.
    engine::JavaCallResult missing = Jvm().CallStatic(Android::kSdkClass, "noSuchMethod", {}, JavaType::Void);
    // A lookup that fails must come back as a result with an error text, just like a method that
    // throws.
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("no method"), std::string::npos);
    engine::JavaCallResult noClass = Jvm().CallStatic("hublane.sdk.Nowhere", "x", {}, JavaType::Void);
    EXPECT_FALSE(noClass.ok);
    Hublane::LogInfo("still going");
    // A Java exception left pending would spoil later JNI calls, so this shows that the earlier
    // failures were cleared. It searches the record instead of comparing it, because earlier calls
    // are in there too.
    EXPECT_NE(Calls().find("logInfo(String:still going)"), std::string::npos) << "the next call goes through";
}

// The game's start-up with the phone bridge: the splash, its taps, the loading scene and the menu.
class AndroidStartUpTest : public StartUpTest {
protected:
    // Unlike AndroidBridgeTest, this neither fetches the instance nor starts the log capture. The
    // test starts the capture itself, just before it loads the first scene.
    void SetUp() override {
        StartUpTest::SetUp();
        engine::JavaRuntime::Install(&Jvm());
        Stand("reset");
        Hublane::UseBridge([](engine::Object& sdk) { return sdk.AddComponent<Android>(); });
    }
    // Same order as above: the scenes go first, while Java can still be called.
    void TearDown() override {
        StartUpTest::TearDown();
        engine::JavaRuntime::Install(nullptr);
    }
};

TEST_F(AndroidStartUpTest, TheGamesScenesStartWithoutAnErrorLine) {
    engine::Log::StartCapture();
    ASSERT_TRUE(engine::SceneManager::LoadScene(ShellScenes::kStartUp));
    // Each round runs 60 frames and then taps, to get past screens that wait for a touch. The loop
    // ends at the menu or after 12 rounds, 720 frames, so a start-up that hangs fails the check
    // below instead of running forever.
    for (int i = 0; i < 12 && !SceneIs(ShellScenes::kMenu); ++i) {
        RunFrames(60);
        Tap();
    }
    EXPECT_TRUE(SceneIs(ShellScenes::kMenu));
    EXPECT_NE(dynamic_cast<Android*>(Hublane::instance()), nullptr);
    Hublane::Event("{hublane:event.missionstart:a mission starts}");
    RunFrames(5);
    const std::string log = engine::Log::TakeCapture();
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
    // The bridge logs a failing Java call as "Android SDK call ... failed: ...", so this search
    // catches those too. Both searches are case-sensitive.
    EXPECT_EQ(log.find("failed"), std::string::npos) << log;
}

}  // namespace
