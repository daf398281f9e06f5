#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// The checks a level document passes before its battle starts, so that a damaged or hand-edited level is
// refused with one line naming the file, the object and the field, rather than crashing or hanging the
// battle. What the battle cannot run is refused: a grid missing or larger than kMaxGridSide a side; no
// LevelManager; soldier slots, enemies, bombs, entry doors, zones or rooms off the grid (soldiers and
// enemies also on a cell nobody can stand on); counts below 0; no entry door, no enemy layout, no bomb
// layout or no extraction zone where the mode needs one. Markers the battle can do without (patrol points
// and tactical positions off the grid) are logged and removed.
class LevelDocumentCheck {
public:
    // The longest side of a grid a level may have, in cells; the largest level of the game has 82.
    static constexpr int32_t kMaxGridSide = 512;

    // Before the document is built: its form, how deep its objects nest and the size of its grid. Empty
    // when it may be built, else the line that refuses it. `file` names the document in the line.
    static std::string CheckDocument(const nlohmann::json& document, const std::string& file);
    // After the document is built and before the battle is added, for a battle in `mode` (a
    // GameManager::GameMode): empty when the battle can run, else the line that refuses it.
    static std::string CheckScene(const std::string& file, int32_t mode);
};
