/*
 * Turns stored grid text into a plain matrix of cell codes, writes that matrix back as text, and
 * can surround it with floor. Parse leaves reading the text to GridText and copies its result cell
 * by cell. Format works from the matrix and header values alone, so a padded grid is written at
 * its new size.
 */
#include "mission/LevelBuilderGrid.h"

#include <cstdio>

#include "grid/GridText.h"

std::optional<LevelBuilderGrid> LevelBuilderGrid::Parse(std::string_view text, std::string& error) {
    std::optional<GridManager::Grid> parsed = GridText::Parse(text, error);
    if (!parsed) return std::nullopt;
    LevelBuilderGrid grid;
    grid.name = parsed->name;
    grid.cellSize = parsed->cellSize;
    grid.firstCellPosition = parsed->firstCellPosition;
    grid.heightLevel = parsed->heightLevel;
    grid.width_ = parsed->cellsWide;
    grid.height_ = parsed->cellsLong;
    grid.codes_.assign(size_t(grid.width_) * size_t(grid.height_), '_');
    for (int32_t z = 0; z < grid.height_; ++z)
        for (int32_t x = 0; x < grid.width_; ++x) {
            const char code = GridText::CodeOf(parsed->get(x, z));
            // A height between the listed ones has no code: the nearest lower kind keeps the grid usable.
            grid.set({x, z}, code ? code : GridText::kHalfCover);
        }
    if (grid.width_ == 0 || grid.height_ == 0) {
        error = "the grid has no cells";
        return std::nullopt;
    }
    return grid;
}

std::string LevelBuilderGrid::Format(const std::vector<std::string>& comments) const {
    std::string out;
    for (const std::string& line : comments) out += "// " + line + "\n";
    char buffer[160];
    out += "name: " + name + "\n";
    std::snprintf(buffer, sizeof buffer, "cellSize: %g\nfirstCellPosition: %g %g %g\nheightLevel: %g\n",
                  double(cellSize), double(firstCellPosition.x), double(firstCellPosition.y),
                  double(firstCellPosition.z), double(heightLevel));
    out += buffer;
    out += "rows:\n";
    // The matrix keeps row z = 0 first, but the text lists the highest z first, so rows go out in
    // reverse.
    for (int32_t z = height_ - 1; z >= 0; --z) {
        out.append(&codes_[size_t(z) * size_t(width_)], size_t(width_));
        out += '\n';
    }
    return out;
}

void LevelBuilderGrid::pad(int32_t margin) {
    const int32_t w = width_ + 2 * margin, h = height_ + 2 * margin;
    std::vector<char> codes(size_t(w) * size_t(h), '.');
    for (int32_t z = 0; z < height_; ++z)
        for (int32_t x = 0; x < width_; ++x)
            codes[size_t(z + margin) * size_t(w) + size_t(x + margin)] = at(x, z);
    // at() reads through the old width and codes, so the members change only after the copy. With
    // width 4 and margin 3 the new width is 10, and cell (0, 0) lands on (3, 3), index 33.
    codes_ = std::move(codes);
    width_ = w;
    height_ = h;
}
