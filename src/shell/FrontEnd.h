#pragma once
#include <string>
#include <vector>

// Which menu the game enters: the touch menus (the default), the desktop pages or the legacy menu. It is
// chosen on the command line for the run and never stored; the choice names the menu scene that every
// road back to the menu loads (LoadScreen::menuLevel).
class FrontEnd {
public:
    static constexpr const char* kTouchScene = "RurozUI";
    static constexpr const char* kDesktopScene = "PCMainMenu";
    static constexpr const char* kLegacyScene = "MainMenuVorn";

    // Takes "--front-end touch|desktop|legacy" out of `args` and sets the menu scene. Without the option
    // nothing changes. False, with the reason in `error`, for a missing or unknown value.
    static bool ExtractOption(std::vector<std::string>& args, std::string& error);
    // The menu scene of a value; empty for an unknown value.
    static std::string SceneFor(const std::string& value);
    static const char* Usage();
};
