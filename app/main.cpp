#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/render/RenderHooks.h"
#include "engine/ui/UiSystem.h"
#include "grid/editor/LevelEditorScene.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "menus/report/ReportScene.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/missions/MissionScreens.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "mission/BattleRegistration.h"
#include "mission/BattleScene.h"
#include "mission/CustomLevelOption.h"
#include "planning/PlanningPointer.h"
#include "presentation/view/ScreenBattleView.h"
#include "shell/FrontEnd.h"
#include "shell/SceneOption.h"
#include "shell/ShellScenes.h"
#include "shell/debug/DevScenes.h"

#ifdef STACKUP_WINDOWED
#include "engine/sdl/SdlBackend.h"
#endif

namespace {
const char* kBattleUsage =
    "battle: stackup [--headless] --level NAME [--difficulty 1-5] [--mode hunt|bomb|extraction]\n"
    "                [--orders FILE] [--turns N] [--seed S]\n"
    "  --level NAME        opens the battle of content/Levels/NAME, without the menus\n"
    "  --difficulty 1-5    very easy .. very hard (default 2)\n"
    "  --mode MODE         hunt (default), bomb or extraction\n"
    "  --orders FILE       each turn's orders (the form is in src/mission/OrdersFile.h); without\n"
    "                      --level they play the battles launched from the menus\n"
    "  --turns N           stops after N turns (default 100)\n";
// Options that contradict each other or do nothing: the line that says so, else empty.
std::string Conflict(const BattleScene::Options& battle) {
    const bool editor = LevelEditorScene::Requested();
    if (!battle.level.empty() && !battle.customLevel.empty())
        return "--level and --custom-level each name the battle's level; give one";
    if (!battle.level.empty() && editor)
        return "--level opens a battle and --editor the level editor; give one";
    if (!battle.customLevel.empty() && editor)
        return "--custom-level opens a battle and --editor the level editor; give one";
    if (battle.difficultyGiven && battle.level.empty() && battle.customLevel.empty() &&
        battle.ordersPath.empty())
        return "--difficulty does nothing without a battle to run (--level, --custom-level or --orders)";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // The battle's own options first; the rest are the player's.
    std::vector<std::string> args(argv + 1, argv + argc);
    BattleScene::Options battle;
    std::string error;
    std::string frontEnd = FrontEnd::kDefault;
    if (!FrontEnd::ExtractOption(args, frontEnd, error)) {
        std::fprintf(stderr, "stackup: %s\n%s", error.c_str(), FrontEnd::Usage());
        return 2;
    }
    SceneOption::Choice scene;
    if (!SceneOption::Extract(args, scene, error)) {
        std::fprintf(stderr, "stackup: %s\n%s", error.c_str(), SceneOption::Usage());
        return 2;
    }
    if (!CustomLevelOption::Extract(args, battle, error) || !LevelEditorScene::ExtractOption(args, error) ||
        !BattleScene::ExtractOptions(args, battle, error)) {
        std::fprintf(stderr, "stackup: %s\n%s", error.c_str(), kBattleUsage);
        return 2;
    }
    std::vector<const char*> rest{argv[0]};
    for (const std::string& a : args) rest.push_back(a.c_str());
    engine::PlayerOptions options;
    if (!engine::PlayerOptions::Parse(int(rest.size()), rest.data(), options, error)) {
        std::fprintf(stderr, "stackup: %s\n%s%s", error.c_str(), engine::PlayerOptions::Usage(),
                     kBattleUsage);
        return 2;
    }
    if (std::string conflict = Conflict(battle); !conflict.empty()) {
        std::fprintf(stderr, "stackup: %s\n", conflict.c_str());
        return 2;
    }
    // A battle played by its orders file replays them as a script replays input.
    options.replaysInput = !battle.ordersPath.empty();
    if (options.showHelp) {
        std::fputs(engine::PlayerOptions::Usage(), stdout);
        std::fputs(kBattleUsage, stdout);
        std::fputs(CustomLevelOption::Usage(), stdout);
        std::fputs(FrontEnd::Usage(), stdout);
        std::fputs(SceneOption::Usage(), stdout);
        return 0;
    }
    // Orders without a level are kept for the battles the menus launch.
    const bool battleNamed = !battle.level.empty() || !battle.customLevel.empty();
    if ((battleNamed || !battle.ordersPath.empty()) && !BattleScene::Open(battle, error)) {
        std::fprintf(stderr, "stackup: %s\n", error.c_str());
        return 2;
    }

    engine::RenderHooks::SetUiSource(&engine::UiSystem::FrameDrawList);
    RegisterBattleTypes();
    ShellScenes::Register();
    RurozMenuScene::Register();      // the touch menus over the shell's stand-in "RurozUI"
    RurozMarketScreens::Register();  // the shop: item grids, custom guns, selling back
    RurozDetailScreens::Register();  // the item detail panels and the equip tab
    ScreenBattleView::Register();    // the battle's HUD, markers, cameras and figures
    engine::InputScript::SetCellToScreen(&PlanningPointer::cellToScreen);  // a script's tapcell lines
    ReportScene::Register();
    MissionScreens::Register();
    RurozWorkbenchScreens::Register();  // the gun workbench and its pickers in the touch menus
    RurozSquadScreens::Register();      // the soldier screens: gun naming on the workbench
    PCMainMenuScene::Register();        // the desktop front-end "PCMainMenu" (--front-end desktop)
    LegacyMenuScene::Register();        // the legacy touch menu "MainMenuVorn" and its splash
    LevelEditorScene::Register();       // the level editor "LevelEditor" (--editor)
    DevScenes::Register();              // the test and demo scenes of --scene
    if (scene.given && scene.scene.empty()) {
        std::fputs(SceneOption::ListText().c_str(), stdout);
        return 0;
    }
    if (scene.given && (battleNamed || LevelEditorScene::Requested())) {
        std::fprintf(stderr,
                     "stackup: --scene, --level, --custom-level and --editor each name the first "
                     "scene; give one\n");
        return 2;
    }
    if (scene.given && !SceneOption::Apply(scene, error)) {
        std::fprintf(stderr, "stackup: %s", error.c_str());
        return 2;
    }
    if (!FrontEnd::Apply(frontEnd, error)) {  // logged with its reason
        std::fputs(FrontEnd::Usage(), stderr);
        return 2;
    }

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
    const std::string first = scene.given                     ? scene.scene
                              : LevelEditorScene::Requested() ? LevelEditorScene::kSceneName
                              : battleNamed                   ? BattleScene::kSceneName
                                                              : ShellScenes::kStartUp;
    return engine::Player::Run(options, makeBackend, first);
}
