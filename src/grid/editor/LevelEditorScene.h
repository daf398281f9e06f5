#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The level editor's scene "LevelEditor" (`stackup --editor [NAME]`): a start panel (a new level's name,
// maker and size, or a saved level to open), then the level on the editing grid under a top-down camera,
// with the console line, the cell readout and the palette. Opening a level reloads the scene.
namespace LevelEditorScene {

inline constexpr const char* kSceneName = "LevelEditor";

// What the next build of the scene opens.
struct Request {
    std::string name;  // the level to open, or the new level's name
    std::string creator = "User Name";
    bool open = false;         // open the saved level `name`
    bool blank = false;        // begin a new level of width x height
    bool openIfSaved = false;  // open `name` when a saved level has it, else begin it new
    int32_t width = 16, height = 16;
};
Request& Pending();

// Takes "--editor [NAME]" out of `args`; true when it was there. A saved level NAME is opened at once,
// any other NAME names the new level of the start panel.
bool ExtractOption(std::vector<std::string>& args, std::string& error);
bool Requested();
// The brushes the palette offers, in palette order.
const std::vector<std::string>& BrushIds();
const std::vector<std::string>& EnemyTypes();

// Registers the scene and the components of the level tools.
void Register();
// Loads the scene again with `request`.
void Reload(const Request& request);

}  // namespace LevelEditorScene
