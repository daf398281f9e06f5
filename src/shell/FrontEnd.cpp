#include "shell/FrontEnd.h"

#include "shell/LoadScreen.h"

std::string FrontEnd::SceneFor(const std::string& value) {
    if (value == "touch") return kTouchScene;
    if (value == "desktop") return kDesktopScene;
    if (value == "legacy") return kLegacyScene;
    return "";
}

bool FrontEnd::ExtractOption(std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--front-end") continue;
        if (i + 1 >= args.size()) {
            error = "--front-end needs a value: touch, desktop or legacy";
            return false;
        }
        const std::string scene = SceneFor(args[i + 1]);
        if (scene.empty()) {
            error = "unknown front-end \"" + args[i + 1] + "\" (touch, desktop or legacy)";
            return false;
        }
        LoadScreen::menuLevel = scene;
        args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
        --i;
    }
    return true;
}

const char* FrontEnd::Usage() {
    return "menus: stackup [--front-end touch|desktop|legacy]\n"
           "  --front-end NAME    the menu the game enters (default touch; for this run only)\n";
}
