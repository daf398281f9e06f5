/*
 * Walks rays through the level grid in short steps: Reach does the walking, and Clear and PullIn
 * interpret its distance. Without a usable grid nothing blocks, so rays run their full length.
 */
#include "presentation/playback/GridRay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "grid/GridCell.h"
#include "grid/GridManager.h"

namespace {

using Cell = std::pair<int32_t, int32_t>;

const GridManager::Grid* LevelGrid() {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    const GridManager::Grid& grid = manager->grid();
    // A positive cell size is required because CellOf divides by it.
    return grid.cellSize > 0 ? &grid : nullptr;
}

Cell CellOf(const GridManager::Grid& grid, engine::Vector3 p) {
    // Rounding puts cell centres at whole steps from the first cell: with size 1 and origin 0, x
    // 0.4 falls in cell 0 and 0.6 in cell 1.
    return {int32_t(std::lround((p.x - grid.firstCellPosition.x) / grid.cellSize)),
            int32_t(std::lround((p.z - grid.firstCellPosition.z) / grid.cellSize))};
}

bool Stops(const GridManager::Grid& grid, Cell at, engine::Vector3 p) {
    if (!grid.contains(at.first, at.second)) return false;
    const GridCell* cell = grid.get(at.first, at.second);
    // A point level with the top already passes over.
    if (!cell || p.y >= grid.firstCellPosition.y + cell->height) return false;
    return cell->isDoor() ? cell->isSightBlockingCell() : !cell->isPassable() && cell->height >= 1.0f;
}

}  // namespace

float GridRay::Reach(engine::Vector3 from, engine::Vector3 dir, float reach) {
    const GridManager::Grid* grid = LevelGrid();
    if (!grid || dir.sqrMagnitude() <= 0) return reach;
    const engine::Vector3 step = dir.normalized();
    // A tenth of a cell at a time: fine enough not to step over the corner of a wall.
    const float stride = grid->cellSize * 0.1f;
    const Cell start = CellOf(*grid, from);
    for (float d = stride; d < reach; d += stride) {
        const engine::Vector3 p = from + step * d;
        const Cell at = CellOf(*grid, p);
        // Returns the first sample inside the cell, so a hit is below reach and may lie up to one
        // stride past the cell's edge.
        if (at != start && Stops(*grid, at, p)) return d;
    }
    return reach;
}

bool GridRay::Clear(engine::Vector3 from, engine::Vector3 to) {
    const GridManager::Grid* grid = LevelGrid();
    if (!grid) return true;
    const float length = engine::Vector3::Distance(from, to);
    const float reach = Reach(from, to - from, length);
    // A stop inside the far end's own cell is the end's, not in between.
    return reach >= length || CellOf(*grid, from + (to - from).normalized() * reach) == CellOf(*grid, to);
}

bool GridRay::InsideBlocking(engine::Vector3 point) {
    const GridManager::Grid* grid = LevelGrid();
    return grid && Stops(*grid, CellOf(*grid, point), point);
}

engine::Vector3 GridRay::PullIn(engine::Vector3 eye, engine::Vector3 target, float margin, float closest) {
    const float length = engine::Vector3::Distance(eye, target);
    if (length <= closest) return eye;
    const engine::Vector3 out = (eye - target).normalized();
    const float reach = Reach(target, out, length);
    if (reach >= length) return eye;
    // Walking from the target, a stop at 2 with margin 0.3 puts the eye at 1.7; a stop at 0.6
    // would give 0.3, raised to 0.5.
    return target + out * std::max(closest, reach - margin);
}
