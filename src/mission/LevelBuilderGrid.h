#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

// A cell by its grid coordinates.
struct LevelCell {
    int32_t x = 0, z = 0;
    bool operator==(const LevelCell&) const = default;
};

// A level grid as the level builder reads it: the cell codes of the stored grid form
// (content/Levels/README.md) in a plain matrix, with the header values kept so the grid can be written back.
class LevelBuilderGrid {
public:
    std::string name = "Default Grid";
    float cellSize = 1;
    engine::Vector3 firstCellPosition{0, -0.5f, 0};
    float heightLevel = 0;

    // The grid of a stored text; none with the reason when the text is not a grid.
    static std::optional<LevelBuilderGrid> Parse(std::string_view text, std::string& error);
    // The stored text, with `comments` as "//" lines before the keys.
    std::string Format(const std::vector<std::string>& comments) const;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool inside(int32_t x, int32_t z) const { return x >= 0 && z >= 0 && x < width_ && z < height_; }
    bool inside(LevelCell c) const { return inside(c.x, c.z); }
    // The code of a cell; '_' (no cell) outside the grid.
    char at(int32_t x, int32_t z) const {
        return inside(x, z) ? codes_[size_t(z) * size_t(width_) + size_t(x)] : '_';
    }
    char at(LevelCell c) const { return at(c.x, c.z); }
    void set(LevelCell c, char code) { codes_[size_t(c.z) * size_t(width_) + size_t(c.x)] = code; }

    static bool IsDoor(char code) {
        return code == 'D' || code == 'L' || code == 'O' || code == 'B' || code == 'W';
    }
    static bool IsWall(char code) { return code == '#' || code == 'X'; }
    // Floor and cover: the cells a room is made of.
    static bool IsRoomCell(char code) { return code == '.' || code == 'p' || code == 'h' || code == 't'; }
    bool isFloor(LevelCell c) const { return at(c) == '.'; }
    // Floor or a door: what paths may cross (every door counts as walkable whatever its state).
    bool isWalkable(LevelCell c) const { return at(c) == '.' || IsDoor(at(c)); }

    // Surrounds the grid with `margin` rows and columns of floor; every cell moves by (margin, margin).
    void pad(int32_t margin);

private:
    int32_t width_ = 0, height_ = 0;
    // Row z = 0 first.
    std::vector<char> codes_;
};
