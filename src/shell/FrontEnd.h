#pragma once
#include <string>
#include <vector>

// The menu front-end a run enters, chosen on the command line only (never stored) by the name it has in
// FrontEndRegistry: the touch menus (default), the desktop pages or the legacy touch menu. It decides the
// menu scene every return leads to (LoadScreen::menuLevel) and the scene the first pass of the loading scene
// opens (firstMenuLevel).
namespace FrontEnd {

constexpr const char* kDefault = "touch";

// Takes "--front-end NAME" out of `args` into `name` (left as it is without the option); false with a
// message for a missing value. The name is checked by Apply, once the menus have registered.
bool ExtractOption(std::vector<std::string>& args, std::string& name, std::string& error);
// Enters the front-end registered under `name`. False with a logged message, and the menu scenes left as
// they were, for a name no menu registered or a front-end whose scenes are not built in.
bool Apply(const std::string& name, std::string& error);
// The option's line for the command line's help.
const char* Usage();

}  // namespace FrontEnd
