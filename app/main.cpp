#include <cstdio>
#include <cstdlib>
#include <memory>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Player.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderHooks.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "grid/GridTypes.h"
#include "mission/MissionTypes.h"
#include "shell/ShellEffects.h"
#include "shell/ShellScenes.h"
#include "shell/ShellServices.h"

#ifdef STACKUP_WINDOWED
#include "engine/sdl/SdlBackend.h"
#endif

int main(int argc, char** argv) {
    engine::PlayerOptions options;
    std::string error;
    if (!engine::PlayerOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "stackup: %s\n%s", error.c_str(), engine::PlayerOptions::Usage());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(engine::PlayerOptions::Usage(), stdout);
        return 0;
    }

    engine::AudioController::RegisterTypes();
    engine::RenderHooks::SetUiSource(&engine::UiSystem::FrameDrawList);
    engine::UiComponents::Register();
    engine::RenderComponents::Register();
    engine::BoxCollider::Register();
    ShellScenes::Register();
    RegisterShellServices();
    RegisterShellEffects();
    RegisterRecords();
    RegisterCampaign();
    GridTypes::Register();
    MissionTypes::Register();

    // The backend is made inside the player loop, once the log is open, so that what it reports (no
    // vsync, no sound device) reaches the log too.
    auto makeBackend = [&options](std::string& why) -> std::unique_ptr<engine::Backend> {
        if (options.headless) return std::make_unique<engine::HeadlessBackend>();
#ifdef STACKUP_WINDOWED
        auto backend = engine::sdl::SdlBackend::Create(options, why);
        if (!backend) {
            why += "; run headless with: stackup --headless --frames 300";
            return nullptr;
        }
        backend->EnableSound();  // without a sound device the game stays silent
        return backend;
#else
        why = "built without a window; run headless with: stackup --headless";
        return nullptr;
#endif
    };
    return engine::Player::Run(options, makeBackend, ShellScenes::kStartUp);
}
