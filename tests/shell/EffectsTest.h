#pragma once
#include "ShellTest.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "platform_sdk/Hublane.h"
#include "shell/ScDebug.h"
#include "shell/ShellEffects.h"

// The shell fixture plus the effect components, the render, UI and audio types and a seeded generator.
class EffectsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::RenderComponents::Register();
        engine::UiComponents::Register();
        engine::AudioController::RegisterTypes();
        RegisterShellEffects();
        engine::Random::Cosmetic().InitState(1234);
    }
    // Frames covering `seconds` at the test clock's 1/60 s step.
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }
};
