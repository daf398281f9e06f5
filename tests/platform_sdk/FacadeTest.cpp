/*
 * Drives the static Hublane calls over the editor bridge and checks what reaches the log, the
 * audio levels, the UI and the stored settings. The first call that needs the SDK creates one
 * object with its bridge, and later calls share it until it is destroyed. SetUp therefore replaces
 * the settings asset and starts the log capture before any such call. Most effects are read back
 * through the log text, the listener's volume and the mixer's attenuation values.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiSystem.h"
#include "platform_sdk/HLHelper.h"
#include "platform_sdk/Hublane.h"
#include "platform_sdk/HublaneIconController.h"
#include "platform_sdk/HublanePlatformEditor.h"
#include "support/EngineFixture.h"
#include "support/HublaneBridge.h"

namespace {

using engine::AudioMixer;
using engine::Log;

// Names the mixer alone. The attenuation parameters are left out, and the volume tests show that
// usable default names then apply.
constexpr const char* kSettings = R"({"mixer": "GameMixer"})";

class FacadeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetOverride("HublaneSettings", kSettings);
        Log::StartCapture();
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        EngineTest::TearDown();
    }

    // Counts by object name, so a second SDK object made by mistake would show up even if the
    // facade did not point to it.
    static int SdkObjects() {
        int n = 0;
        engine::World::ForEachObject([&](engine::Object& o) { n += o.name() == "HublaneSDK"; }, true);
        return n;
    }
    static float Attenuation(const char* name) {
        // Starts at 1, a level no test expects, so a read that leaves it untouched cannot pass for
        // 0 dB.
        float db = 1;
        EXPECT_TRUE(AudioMixer::Main().GetFloat(name, db));
        return db;
    }
    // The press and the release fall in different frames, so the UI sees the button held for one
    // frame before it is let go.
    static void Click(float x, float y) {
        engine::Input::Inject({.type = engine::InputEvent::Type::PointerMove, .position = {x, y}});
        engine::Input::Inject({.type = engine::InputEvent::Type::PointerDown, .position = {x, y}});
        RunFrames(1);
        engine::Input::Inject({.type = engine::InputEvent::Type::PointerUp, .position = {x, y}});
        RunFrames(1);
    }
};

TEST_F(FacadeTest, TheFirstCallMakesOneSdkObjectThatOutlivesSceneLoads) {
    // Asking for the receiver only reports it. Unlike instance() or Event(), it does not create
    // the SDK object.
    EXPECT_EQ(Hublane::callbackReceiver(), nullptr);
    Hublane::Event("{hublane:event.kill:an enemy is killed}", 1.0f);
    ASSERT_NE(Hublane::callbackReceiver(), nullptr);
    EXPECT_TRUE(Log::CaptureContains("HublaneSDK initializing for platform LinuxPlayer"));
    EXPECT_TRUE(Log::CaptureContains("{hublane:event.kill:an enemy is killed}(1)"));
    Hublane::Platform* bridge = Hublane::instance();
    EXPECT_NE(dynamic_cast<Hublane::PlatformEditor*>(bridge), nullptr)
        << "a desktop player gets the editor bridge";
    EXPECT_NE(bridge->joypadManager.get(), nullptr);
    EXPECT_TRUE(bridge->OnSetVolume) << "the master-volume handler is installed";

    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    RunFrames(2);
    // A list of arguments is logged in brackets with commas, a single number as (1) and no
    // argument as ().
    Hublane::Event("{hublane:event.phasestart:phase starts}", Hublane::Args{3, std::string("x")});
    EXPECT_EQ(Hublane::instance(), bridge);
    EXPECT_EQ(SdkObjects(), 1);
    EXPECT_TRUE(Log::CaptureContains("{hublane:event.phasestart:phase starts}(3,x)"));
    Hublane::Event("{hublane:event.missionstart:a mission starts}");
    EXPECT_TRUE(Log::CaptureContains("{hublane:event.missionstart:a mission starts}()"));

    // Destroyed, it is made afresh with a new bridge.
    engine::Object::DestroyImmediate(Hublane::callbackReceiver());
    EXPECT_NE(Hublane::instance(), nullptr);
    EXPECT_EQ(SdkObjects(), 1);
}

TEST_F(FacadeTest, VolumesReachTheListenerAndTheMixer) {
    Hublane::instance();
    RunFrames(1);  // the bridge applies the initial levels as it starts
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FLOAT_EQ(Attenuation(AudioMixer::kMusicAttenuation), 0);

    Hublane::GameMusicVolume(0.25f);
    Hublane::GameSoundFxVolume(1);
    EXPECT_FLOAT_EQ(Attenuation(AudioMixer::kMusicAttenuation), -60);
    EXPECT_FLOAT_EQ(Attenuation(AudioMixer::kSoundFxAttenuation), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "the listener stays at the master volume";
    Hublane::GameSoundFxVolume(0.5f);
    EXPECT_FLOAT_EQ(Attenuation(AudioMixer::kSoundFxAttenuation), -40);
    EXPECT_FLOAT_EQ(Attenuation(AudioMixer::kMusicAttenuation), -60) << "music and effects apart";
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 0.25f);

    // The volumes outlast the bridge (and, saved, the process).
    engine::Object::DestroyImmediate(Hublane::callbackReceiver());
    // This read creates a new bridge, so the value can only come from outside the destroyed one.
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Hublane::GameSoundFxVolume(), 0.5f);
}

// Setting the master volume must not depend on the mixer. The cases fail one step later each time:
// unreadable settings, no mixer name, an unknown mixer, then a known mixer without the named
// parameter.
TEST_F(FacadeTest, WithoutTheSettingsOrItsMixerTheListenerIsStillSet) {
    struct Case {
        const char* settings;
        const char* line;
    } cases[] = {{"not an asset", "No HublaneSettings!"},
                 {R"({"mixerMusicAttn": "GameMusicAttn"})", "No mixer specified in HublaneSettings!"},
                 {R"({"mixer": "NoSuchMixer"})", "No mixer specified in HublaneSettings!"},
                 {R"({"mixer": "GameMixer", "mixerMusicAttn": "Nope"})",
                  "Mixer does not expose parameter [Nope] for music attenuation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Resources::SetOverride("HublaneSettings", c.settings);
        // Takes out what earlier cases logged. Two cases expect the same mixer line and all expect
        // the same volume line, so old output could otherwise satisfy a later check.
        Log::TakeCapture();
        Hublane::ApplyMasterVolume(0.5f);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
        EXPECT_TRUE(Log::CaptureContains("Setting master volume to 0.5"));
        EXPECT_TRUE(Log::CaptureContains(c.line));
    }
}

TEST_F(FacadeTest, TheSimulatedAdvertCompletesOnceOnAClick) {
    // A fixed size makes (640, 360) the middle of the screen, where the clicks below land.
    engine::Screen::ReportSize(1280, 720);
    Hublane::instance();
    RunFrames(1);
    int completions = 0;
    Hublane::ShowAd("{hublane:ad.replay}", [&] { ++completions; });
    // The volume drops inside ShowAd itself, before another frame has run.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f) << "a fifth of the volume while it is up";
    Hublane::GameMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f) << "a volume change keeps the advert's master";
    // The music setting still reaches the mixer during the advert: 80 * (0.5 - 1) is -40.
    EXPECT_FLOAT_EQ(Attenuation(AudioMixer::kMusicAttenuation), -40);

    int second = 0;
    Log::TakeCapture();
    // Refused while the first is up, and its callback is dropped, not queued for later.
    Hublane::ShowAd("{hublane:ad.other}", [&] { ++second; });
    EXPECT_TRUE(Log::CaptureContains("You can only show one ad at a time"));
    // The advert's button is immediate-mode UI, so it takes a frame before there is a control to
    // count.
    RunFrames(1);
    EXPECT_EQ(engine::ImmediateGui::controlCount(), 1u);
    EXPECT_EQ(completions, 0);
    // Well away from the middle, to show that the advert covers the scene beyond the point that
    // gets clicked.
    engine::Input::Inject({.type = engine::InputEvent::Type::PointerMove, .position = {300, 300}});
    RunFrames(1);
    EXPECT_TRUE(engine::UiSystem::IsPointerOverUi()) << "the advert is UI: the scene below gets no press";

    Click(640, 360);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(second, 0) << "the refused advert never completes";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FALSE(EditorBridge().adPending());
    // The same click again finds no advert, so the callback must not run a second time.
    Click(640, 360);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::ImmediateGui::controlCount(), 0u) << "the button is gone";
}

// Stores spellings that could be read as switched on, and expects both getters to answer false
// regardless of the stored value.
TEST_F(FacadeTest, AReleaseBuildHasNoTesterSwitches) {
    for (const char* value : {"true", "TRUE", "1"}) {
        engine::SettingsStore::SetString(Hublane::PlatformEditor::kCheatModeKey, value);
        engine::SettingsStore::SetString(Hublane::PlatformEditor::kScreenshotModeKey, value);
        EXPECT_FALSE(Hublane::CheatMode()) << value;
        EXPECT_FALSE(Hublane::ScreenshotMode()) << value;
    }
}

TEST_F(FacadeTest, TheEditorBridgeLogsWhatAPlatformWouldDo) {
    Hublane::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
    Hublane::Share("A", "B", "C");
    Hublane::SetIconSize(Hublane::IconSize::Large);
    EXPECT_TRUE(Hublane::RequestReviewIfRelevant());
    EXPECT_EQ(Hublane::GetExperiment("exp", "control"), "control");
    // The log is taken once and searched as a whole, so the test does not fix the order of the
    // lines.
    const std::string log = Log::TakeCapture();
    for (const char* line : {"Hublane: LogEvent(onboarding.complete,0,0,0,,,)",
                             "Hublane: Share(\"A\",\"B\",\"C\") (when on mobile platform)",
                             "Hublane: SetIconSize(Large) (when on iOS)",
                             "Hublane: RequestReviewIfRelevant() (when on mobile platform)"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(FacadeTest, TheIconIsLargeWhileAnIconControllerLives) {
    engine::Object* o = engine::Object::Create("Page");
    o->AddComponent<HublaneIconController>();
    RunFrames(1);
    EXPECT_EQ(EditorBridge().iconSize(), Hublane::IconSize::Large);
    // Destroy is followed by a frame before the check, as the removal need not be complete when
    // the call returns.
    engine::Object::Destroy(o);
    RunFrames(1);
    EXPECT_EQ(EditorBridge().iconSize(), Hublane::IconSize::Small);
}

TEST_F(FacadeTest, AnExpansionPatchIsReportedOnce) {
    HLHelper::SetExpansionPatchAvailable("CaregiverPatch");
    HLHelper::SetExpansionPatchAvailable("CaregiverPatch");
    int sent = 0;
    // Matches part of the tag, so the test does not depend on its full text. The second report of
    // the same patch must add nothing.
    for (const auto& e : SentEvents()) sent += e.tag.find("earnexpansionpatch") != std::string::npos;
    EXPECT_EQ(sent, 1);
}

}  // namespace
