#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "grid/GridManager.h"

// The stored form of a level's grid: a few "key: value" lines and then one text row per grid row, top row
// (highest z) first, one character per cell. Described in content/Levels/README.md.
class GridText {
public:
    // The cell codes.
    static constexpr char kFloor = '.';
    static constexpr char kPenetrable = 'p';
    static constexpr char kHalfCover = 'h';
    static constexpr char kThreeQuarterCover = 't';
    static constexpr char kWall = '#';
    static constexpr char kHighWall = 'X';
    static constexpr char kClosedDoor = 'D';
    static constexpr char kLockedDoor = 'L';
    static constexpr char kOpenDoor = 'O';
    static constexpr char kBrokenDoor = 'B';
    static constexpr char kWedgedDoor = 'W';
    static constexpr char kNoCell = '_';

    // A new grid with its cells (no cell objects), or none with the reason in `error`.
    static std::optional<GridManager::Grid> Parse(std::string_view text, std::string& error);
    // The text of a grid; none with the reason when a cell has no code (a height between the listed ones).
    static std::optional<std::string> Format(const GridManager::Grid& grid, std::string& error);

    // The code of one cell, or '\0' when it has none.
    static char CodeOf(const GridCell* cell);
    // Gives a cell the values of a code; false for kNoCell and unknown codes, which make no cell.
    static bool FillCell(char code, GridCell& cell);
};
