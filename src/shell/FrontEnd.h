#pragma once
#include <string>
#include <vector>

// The menu front-end a run enters, chosen on the command line only (never stored): the touch menus
// (default), the desktop pages or the legacy touch menu. It decides the menu scene every return leads to
// (LoadScreen::menuLevel) and the scene the first pass of the loading scene opens (firstMenuLevel).
namespace FrontEnd {

enum class Kind { Touch, Desktop, Legacy };

// Takes "--front-end touch|desktop|legacy" out of `args` and applies it; false with a message for a bad
// or missing value. Without the option the touch menus stay.
bool ExtractOption(std::vector<std::string>& args, std::string& error);
void Apply(Kind kind);
// False with a message when the chosen front-end's scenes are not registered.
bool CheckScenes(std::string& error);
// The option's line for the command line's help.
const char* Usage();

}  // namespace FrontEnd
