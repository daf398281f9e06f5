#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioController.h"
#include "engine/core/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderHooks.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/log/Log.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "grid/GridTypes.h"
#include "shell/ShellEffects.h"
#include "shell/ShellScenes.h"
#include "shell/ShellServices.h"

#ifdef STACKUP_WINDOWED
#include "engine/sdl/SdlAudio.h"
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

    if (options.headless) {
        engine::HeadlessBackend backend;
        return engine::Player::Run(options, backend, ShellScenes::kStartUp);
    }
#ifdef STACKUP_WINDOWED
    std::string why;
    auto backend = engine::sdl::SdlBackend::Create(options, why);
    if (!backend) {
        std::fprintf(stderr, "stackup: %s; run headless with: stackup --headless --frames 300\n",
                     why.c_str());
        return 1;
    }
    engine::sdl::SdlAudio::Open();  // without a sound device the game stays silent
    int code = engine::Player::Run(options, *backend, ShellScenes::kStartUp);
    engine::sdl::SdlAudio::Close();
    return code;
#else
    std::fprintf(stderr, "stackup: built without a window; run headless with: stackup --headless\n");
    return 1;
#endif
}
