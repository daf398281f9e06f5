#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "grid/GridManager.h"

namespace engine {
class Mesh;
}

// The static geometry of a level's grid as meshes: one mesh for many cells, so a level draws in a few
// calls whatever its size. The floor's top lies at the grid's first cell height; a cell's box rises from
// there by the cell's height, so walls and cover stand as tall as the sight and cover rules take them.
class LevelMeshes {
public:
    using CellFilter = std::function<bool(const GridCell&)>;
    // The cells x0 <= x < x1, z0 <= z < z1 of the grid (cut to it).
    struct CellRange {
        int32_t x0, z0, x1, z1;
    };
    static CellRange Whole(const GridManager::Grid& grid) { return {0, 0, grid.cellsWide, grid.cellsLong}; }

    // The checker's darker tone, as a vertex colour holds it (a byte per channel).
    static constexpr float kCheckerShade = 224.0f / 255.0f;

    // The grid's floor level: where characters stand.
    static float FloorTop(const GridManager::Grid& grid) { return grid.firstCellPosition.y; }
    // The centre of cell (x, z) on the floor.
    static engine::Vector3 CellCentre(const GridManager::Grid& grid, int32_t x, int32_t z);

    // One upward quad per cell the filter takes, cell-sized, a light checker in the vertex colours so the
    // cells read apart.
    static std::shared_ptr<engine::Mesh> Floor(const GridManager::Grid& grid, const CellFilter& take) {
        return Floor(grid, take, Whole(grid));
    }
    static std::shared_ptr<engine::Mesh> Floor(const GridManager::Grid& grid, const CellFilter& take,
                                               CellRange range);
    // One box per cell the filter takes, filling the cell and as tall as the cell's height.
    static std::shared_ptr<engine::Mesh> Boxes(const GridManager::Grid& grid, const CellFilter& take,
                                               const char* name) {
        return Boxes(grid, take, name, Whole(grid));
    }
    static std::shared_ptr<engine::Mesh> Boxes(const GridManager::Grid& grid, const CellFilter& take,
                                               const char* name, CellRange range);

    // The kinds of cell the level view draws.
    static bool IsFloor(const GridCell& c) { return c.isPassable() || c.height < 1.5f; }
    static bool IsWall(const GridCell& c) { return !c.isPassable() && c.height >= 1.5f; }
    static bool IsCover(const GridCell& c) { return !c.isPassable() && c.height >= 1.0f && c.height < 1.5f; }
    static bool IsLowCover(const GridCell& c) { return !c.isPassable() && c.height > 0 && c.height < 1.0f; }
};
