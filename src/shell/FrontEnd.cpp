/*
 * Turns the command line's front-end option into the two menu scenes that LoadScreen keeps in
 * static fields. ExtractOption only cuts the option out of the arguments, while Apply resolves the
 * name through FrontEndRegistry and checks its scenes.
 */
#include "shell/FrontEnd.h"

#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "shell/FrontEndRegistry.h"
#include "shell/LoadScreen.h"

namespace FrontEnd {
namespace {

// Always returns false, so Apply can report and leave in one statement.
bool Fail(const std::string& message, std::string& error) {
    error = message;
    engine::Log::Error("FrontEnd: " + message);
    return false;
}

std::string KnownNames() {
    std::string known;
    for (const std::string& name : FrontEndRegistry::Names()) known += (known.empty() ? "" : ", ") + name;
    return known.empty() ? "none registered" : known;
}

}  // namespace

// When the option is repeated the last name wins, but the pairs before a faulty one are already
// removed when it fails.
bool ExtractOption(std::vector<std::string>& args, std::string& name, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--front-end") continue;
        if (i + 1 >= args.size() || !engine::PlayerOptions::IsValue(args[i + 1])) {
            error = "--front-end needs touch, desktop or legacy";
            return false;
        }
        name = args[i + 1];
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
        // The erase moved the next argument to index i. At i = 0 the unsigned index wraps, and the
        // loop's ++i brings it back to 0.
        --i;
    }
    return true;
}

bool Apply(const std::string& name, std::string& error) {
    const FrontEndRegistry::Scenes* scenes = FrontEndRegistry::Find(name);
    if (!scenes) return Fail("unknown front-end \"" + name + "\" (" + KnownNames() + ")", error);
    // Both scenes are checked before either static is written, so a failure changes neither.
    for (const std::string& scene : {scenes->menu, scenes->first})
        if (!engine::SceneManager::Exists(scene))
            return Fail("the menu scene " + scene + " of the front-end " + name + " is not built in", error);
    LoadScreen::menuLevel = scenes->menu;
    LoadScreen::firstMenuLevel = scenes->first;
    return true;
}

const char* Usage() {
    return "menus: stackup [--front-end touch|desktop|legacy]\n"
           "  --front-end NAME    the menu the game enters (default touch; for this run only)\n";
}

}  // namespace FrontEnd
