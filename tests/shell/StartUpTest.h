#pragma once
#include <functional>
#include <string>

#include "ShellTest.h"
#include "campaign/AchievementManager.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "platform_sdk/Hublane.h"
#include "shell/LoadScreen.h"
#include "shell/LoadScreenTip.h"
#include "shell/PlayerValues.h"
#include "shell/ShellScenes.h"
#include "shell/SplashScreen.h"
#include "shell/ZiruvOrava.h"

// The shell's scenes registered on a clean engine, with every start-up and hand-over value back at its
// process-start state.
class StartUpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::AudioController::RegisterTypes();
        RegisterCampaign();
        ShellScenes::Register();
    }
    // Frames until the condition holds (checked after each frame); -1 when it never does within `limit`.
    static int RunUntil(const std::function<bool()>& condition, int limit = 2000) {
        for (int frames = 1; frames <= limit; ++frames) {
            engine::World::RunFrame();
            if (condition()) return frames;
        }
        return -1;
    }
    static bool SceneIs(const std::string& name) { return engine::SceneManager::ActiveSceneName() == name; }

    // A tap: pressed in one frame, released (and so seen as a tap) in the next.
    static void Tap() {
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, {640, 360}});
        RunFrames(1);
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, {640, 360}});
        RunFrames(1);
    }
};
