/*
 * Turns the generator's painted floor into grid cells in two passes. The first translates each
 * pixel through CodeOf and marks the columns and rows that hold at least one tile; the second
 * walks the kept lines only and fills one cell for each crossing. CodeOf goes by the colours of
 * the generator it is given, so the image must be painted in that same palette.
 */
#include "grid/editor/FloorGeneratorGrid.h"

#include <vector>

#include "engine/render/Texture.h"
#include "grid/GridText.h"
#include "grid/editor/FloorGenerator.h"

char FloorGeneratorGrid::CodeOf(const FloorGenerator& generator, engine::Color32 c) {
    switch (generator.ColorToTileType(c.ToColor())) {
        case TileType::Floor:
            return GridText::kFloor;
        case TileType::OpenDoor:
        case TileType::ClosedDoor:
            return GridText::kClosedDoor;
        case TileType::Wall:
            return GridText::kWall;
        case TileType::FullCover:
            return GridText::kThreeQuarterCover;
        case TileType::HalfCover:
            return GridText::kHalfCover;
        case TileType::Impassable:
            return GridText::kPenetrable;
        case TileType::Blank:
            break;
    }
    return '\0';
}

std::optional<GridManager::Grid> FloorGeneratorGrid::FromImage(const FloorGenerator& generator,
                                                               const engine::Texture& image,
                                                               const std::string& name, std::string& error) {
    const int w = image.width(), h = image.height();
    std::vector<char> codes(size_t(w) * size_t(h));
    std::vector<bool> keepColumn(size_t(w), false), keepRow(size_t(h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            char code = CodeOf(generator, image.GetPixel(x, y));
            codes[size_t(x) + size_t(y) * size_t(w)] = code;
            // One tile keeps both its column and its row, so a blank pixel survives where two kept
            // lines cross.
            if (code) keepColumn[size_t(x)] = keepRow[size_t(y)] = true;
        }
    std::vector<int> columns, rows;
    for (int x = 0; x < w; ++x)
        if (keepColumn[size_t(x)]) columns.push_back(x);
    for (int y = 0; y < h; ++y)
        if (keepRow[size_t(y)]) rows.push_back(y);
    // No column kept means no row kept either, as both marks are set together.
    if (columns.empty()) {
        error = "the floor image is blank";
        return std::nullopt;
    }

    GridManager::Grid grid;
    grid.name = name;
    grid.cellsWide = int32_t(columns.size());
    grid.cellsLong = int32_t(rows.size());
    grid.cells = std::make_shared<GridManager::CellArray>(columns.size() * rows.size());
    for (int32_t z = 0; z < grid.cellsLong; ++z)
        for (int32_t x = 0; x < grid.cellsWide; ++x) {
            // Kept lines close up: with image columns 0, 1 and 3 kept, cell x = 2 reads column 3.
            char code = codes[size_t(columns[size_t(x)]) + size_t(rows[size_t(z)]) * size_t(w)];
            GridText::FillCell(code ? code : GridText::kWall, *grid.create(x, z));
        }
    return grid;
}
