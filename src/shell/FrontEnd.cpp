#include "shell/FrontEnd.h"

#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "shell/LoadScreen.h"
#include "shell/ShellScenes.h"

namespace FrontEnd {
namespace {
constexpr const char* kDesktopMenu = "PCMainMenu";
}  // namespace

void Apply(Kind kind) {
    switch (kind) {
        case Kind::Touch:
            LoadScreen::menuLevel = LoadScreen::firstMenuLevel = ShellScenes::kMenu;
            break;
        case Kind::Desktop:
            LoadScreen::menuLevel = LoadScreen::firstMenuLevel = kDesktopMenu;
            break;
        case Kind::Legacy:
            // The legacy menu is entered through its own splash, which opens it on tap-to-start.
            LoadScreen::menuLevel = LegacyMenuScene::kMenuScene;
            LoadScreen::firstMenuLevel = LegacyMenuScene::kSplashScene;
            break;
    }
}

bool ExtractOption(std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--front-end") continue;
        if (i + 1 >= args.size() || !engine::PlayerOptions::IsValue(args[i + 1])) {
            error = "--front-end needs touch, desktop or legacy";
            return false;
        }
        const std::string value = args[i + 1];
        if (value == "touch")
            Apply(Kind::Touch);
        else if (value == "desktop")
            Apply(Kind::Desktop);
        else if (value == "legacy")
            Apply(Kind::Legacy);
        else {
            error = "unknown front-end \"" + value + "\" (touch, desktop or legacy)";
            return false;
        }
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
        --i;
    }
    return true;
}

const char* Usage() {
    return "menus: stackup [--front-end touch|desktop|legacy]\n"
           "  --front-end NAME    the menu the game enters (default touch; for this run only)\n";
}

bool CheckScenes(std::string& error) {
    for (const std::string& scene : {LoadScreen::menuLevel, LoadScreen::firstMenuLevel})
        if (!engine::SceneManager::Exists(scene)) {
            error = "the menu scene " + scene + " of this front-end is not built in";
            return false;
        }
    return true;
}

}  // namespace FrontEnd
