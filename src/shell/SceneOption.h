#pragma once
#include <string>
#include <vector>

// The option `--scene [NAME]`: opens a developers' test or demo scene as the process's first scene,
// without the splash; without a NAME it lists them. Under this option the start counts as the loading
// scene's first entry, so a demo menu's later pass through the loading scene goes to the level it named.
namespace SceneOption {

struct Choice {
    bool given = false;  // the option was on the command line
    std::string scene;   // empty: list the scenes
};

// Takes "--scene [NAME]" out of `args`; a following argument that starts with "--" is not a name. False
// with a message when the option comes twice.
bool Extract(std::vector<std::string>& args, Choice& out, std::string& error);
// The scenes with a line each, for the standard output.
std::string ListText();
// Once the scenes are registered: false with a message for a name that is not a scene of the list;
// otherwise marks the loading scene's first entry as done.
bool Apply(const Choice& choice, std::string& error);
const char* Usage();

}  // namespace SceneOption
