/*
 * Takes the scene option out of the command line, checks its name and supplies the help texts.
 * Extract works on the raw arguments and only records the choice. Apply later tests the name
 * against DevScenes and sets LoadScreen::firstLoaded only when it is known there.
 */
#include "shell/SceneOption.h"

#include "shell/LoadScreen.h"
#include "shell/debug/DevScenes.h"

namespace SceneOption {

bool Extract(std::vector<std::string>& args, Choice& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--scene") continue;
        if (out.given) {
            error = "--scene is given twice";
            return false;
        }
        out.given = true;
        size_t taken = 1;
        if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            out.scene = args[i + 1];
            taken = 2;
            if (out.scene.empty()) {
                error = "--scene needs a scene name, not an empty text (--scene alone lists them)";
                return false;
            }
        }
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + taken));
        // With "--scene", "arena", "x", two entries go and "x" moves to index i, so the step back
        // lets the loop read it. At i = 0 the unsigned index wraps, and ++i returns it to 0.
        --i;
    }
    return true;
}

std::string ListText() {
    std::string text = "scenes for --scene:\n";
    for (const DevScenes::Entry& e : DevScenes::List()) {
        std::string name = e.name;
        // Pads to 18 columns but keeps at least two spaces: 5 characters grow to 18, 20 grow to
        // 22.
        name.resize(std::max<size_t>(name.size() + 2, 18), ' ');
        text += "  " + name + e.about + "\n";
    }
    return text;
}

bool Apply(const Choice& choice, std::string& error) {
    if (!DevScenes::Known(choice.scene)) {
        error = "no scene \"" + choice.scene + "\" for --scene; " + ListText();
        return false;
    }
    LoadScreen::firstLoaded = true;
    return true;
}

const char* Usage() {
    return "scenes: stackup --scene [NAME]\n"
           "  --scene NAME        opens a test or demo scene first, without the splash (no NAME: the list)\n";
}

}  // namespace SceneOption
