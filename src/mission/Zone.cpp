/*
 * Turns stored corner coordinates into rectangles of cell indices and answers which cells and
 * characters lie inside them. resolveRects drops refused corners, rebuilds the rectangles and
 * corner cells and raises the layout version; resolve adds the bounds when the level starts.
 * Membership tests use the rebuilt rectangles and resolve them on demand, while allCellsInZone
 * walks the stored coordinates directly. SaveInternalZoneData goes the other way, from corner
 * cells back to coordinates.
 */
#include "mission/Zone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Character.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "grid/GridCell.h"

namespace {
std::string Text(engine::Vector2 v) {
    return "(" + engine::Numbers::RoundTrip(v.x) + ", " + engine::Numbers::RoundTrip(v.y) + ")";
}

// Off-grid indices give null rather than an error, so the -1 of a refused corner can be passed
// straight in.
GridCell* cellAt(const GridManager::Grid* grid, int32_t x, int32_t z) {
    return grid && grid->cells && grid->contains(x, z) ? grid->get(x, z) : nullptr;
}
}  // namespace

bool Zone::IsCellCoordinate(engine::Vector2 stored) {
    // Written so that NaN fails too.
    return std::fabs(stored.x) <= kMaxCellCoordinate && std::fabs(stored.y) <= kMaxCellCoordinate;
}

Zone::Rect Zone::rectOf(engine::Vector2 low, engine::Vector2 high) {
    // One bad corner empties the whole rectangle. Its low end (-1) lies above its high end (-2),
    // so no x passes both tests, and forEachCell, which starts at 0, stops at once. The check must
    // precede the casts: converting NaN or a float too large for int32_t is undefined.
    if (!IsCellCoordinate(low) || !IsCellCoordinate(high)) return {-1, -1, -2, -2};
    // Stored coordinates are whole numbers held as floats; they become indices by truncation.
    return {int32_t(low.x), int32_t(low.y), int32_t(high.x), int32_t(high.y)};
}

// Compacts both lists in step so that corners stay paired. With rectangle 1 of 0, 1, 2 refused,
// rectangle 2 moves to slot 1, kept ends at 2 and slot 2 is erased from each list.
void Zone::refuseOutOfRangeCorners() {
    size_t kept = 0;
    const size_t count = std::min(bottomLeftCellVec.size(), upperRightCellVec.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Vector2 low = bottomLeftCellVec[i], high = upperRightCellVec[i];
        if (IsCellCoordinate(low) && IsCellCoordinate(high)) {
            bottomLeftCellVec[kept] = low;
            upperRightCellVec[kept++] = high;
            continue;
        }
        engine::Log::Error("zone " + name() + ": rectangle " + std::to_string(i) + " from " + Text(low) +
                           " to " + Text(high) + " has a corner beyond " +
                           std::to_string(int32_t(kMaxCellCoordinate)) + " cells; rectangle refused");
    }
    if (kept == count) return;
    // Erases only up to count: unpaired corners at the end of the longer list survive, and
    // resolveRects warns about them.
    bottomLeftCellVec.erase(bottomLeftCellVec.begin() + std::ptrdiff_t(kept),
                            bottomLeftCellVec.begin() + std::ptrdiff_t(count));
    upperRightCellVec.erase(upperRightCellVec.begin() + std::ptrdiff_t(kept),
                            upperRightCellVec.begin() + std::ptrdiff_t(count));
}

const GridManager::Grid* Zone::MyGrid() const {
    GridManager* manager = GridManager::current();
    return manager && manager->hasGrid() ? &manager->grid() : nullptr;
}

GridCell* Zone::getBottomLeft(size_t index) const {
    // Once resolved, the cached cell is returned; before that it is looked up from the stored
    // coordinate, so the call also works before the zone has started.
    if (resolved_ && index < bottomLeftCell.size()) return bottomLeftCell[index];
    if (index >= bottomLeftCellVec.size()) return nullptr;
    Rect r = rectOf(bottomLeftCellVec[index], bottomLeftCellVec[index]);
    return cellAt(MyGrid(), r.x0, r.z0);
}

GridCell* Zone::getUpperRight(size_t index) const {
    if (resolved_ && index < upperRightCell.size()) return upperRightCell[index];
    if (index >= upperRightCellVec.size()) return nullptr;
    Rect r = rectOf(upperRightCellVec[index], upperRightCellVec[index]);
    return cellAt(MyGrid(), r.x0, r.z0);
}

void Zone::resolveRects() {
    // Comes first because it shortens the lists that the count and all indices below are taken
    // from.
    refuseOutOfRangeCorners();
    if (bottomLeftCellVec.size() != upperRightCellVec.size())
        engine::Log::Warning("zone " + name() +
                             ": corner lists differ in length; the extra corners are ignored");
    size_t count = std::min(bottomLeftCellVec.size(), upperRightCellVec.size());
    const GridManager::Grid* grid = MyGrid();
    rects_.clear();
    bottomLeftCell.assign(count, nullptr);
    upperRightCell.assign(count, nullptr);
    for (size_t i = 0; i < count; ++i) {
        Rect r = rectOf(bottomLeftCellVec[i], upperRightCellVec[i]);
        // The rectangle is kept even when a corner lies off the grid; only the corner cell is null
        // then.
        rects_.push_back(r);
        bottomLeftCell[i] = cellAt(grid, r.x0, r.z0);
        upperRightCell[i] = cellAt(grid, r.x1, r.z1);
    }
    resolved_ = true;
    // Raised last, when the new rectangles are in place, so caches keyed on the version rebuild
    // from them.
    layoutChanged();
}

void Zone::resolve() {
    resolveRects();
    int32_t minX = 10000, minZ = 10000, maxX = 0, maxZ = 0;
    for (const Rect& r : rects_) {
        minX = std::min(minX, r.x0);
        minZ = std::min(minZ, r.z0);
        maxX = std::max(maxX, r.x1);
        maxZ = std::max(maxZ, r.z1);
    }
    // A difference of indices, one less than the number of cells spanned: rectangles (2,3)-(5,4)
    // and (4,1)-(8,6) give 8 - 2 = 6 wide and 6 - 1 = 5 high.
    gridWidth = maxX - minX;
    gridHeight = maxZ - minZ;
    if (const GridManager::Grid* grid = MyGrid()) {
        auto point = [grid](int32_t x, int32_t z) {
            return engine::Vector3{grid->firstCellPosition.x + grid->cellSize * float(x), -0.5f,
                                   grid->firstCellPosition.z + grid->cellSize * float(z)};
        };
        // Midway between the outermost cells' points: columns 2 and 8, with cell size 1 and the
        // first cell at x 0, give x 5. Without a grid the old centre stays.
        centerPosition = (point(minX, minZ) + point(maxX, maxZ)) * 0.5f;
    }
}

void Zone::Start() {
    resolve();
}

bool Zone::IsCellWithinZone(int32_t x, int32_t z) {
    // Makes the test usable before Start. Afterwards only a changed number of stored corners
    // triggers a rebuild; coordinates edited in place need resolveRects.
    if (!rectsResolved()) resolveRects();
    for (const Rect& r : rects_)
        if (x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1) return true;
    return false;
}

bool Zone::IsCharacterInZone(const Character& character) {
    return IsCellWithinZone(character.place.gridX, character.place.gridZ);
}

std::vector<GridCell*> Zone::allCellsInZone() {
    std::vector<GridCell*> cells;
    const GridManager::Grid* grid = MyGrid();
    if (!grid) return cells;
    forEachCell(grid->cellsWide, grid->cellsLong, [&](int32_t x, int32_t z) {
        GridCell* cell = grid->get(x, z);
        // Impassable cells are left out, among them those a spawned piece of terrain has blocked.
        if (cell && cell->isPassable()) cells.push_back(cell);
    });
    return cells;
}

// The corner cells must be filled beforehand: a zone whose cell lists are empty loses its stored
// coordinates in the resize. A null corner cell keeps the coordinate already stored in its slot.
void Zone::SaveInternalZoneData() {
    for (Zone* zone : engine::World::FindObjectsOfType<Zone>(true)) {
        size_t count = std::min(zone->bottomLeftCell.size(), zone->upperRightCell.size());
        zone->bottomLeftCellVec.resize(count);
        zone->upperRightCellVec.resize(count);
        for (size_t i = 0; i < count; ++i) {
            if (GridCell* c = zone->bottomLeftCell[i]) zone->bottomLeftCellVec[i] = c->ToVector2();
            if (GridCell* c = zone->upperRightCell[i]) zone->upperRightCellVec[i] = c->ToVector2();
        }
        // Makes the next membership test rebuild the rectangles from the coordinates just written.
        zone->resolved_ = false;
    }
    layoutChanged();
}

// Rebuilds rectangles and corner cells only; the width, height and centre stay as they were until
// resolve runs.
void Zone::LoadInternalZoneData() {
    for (Zone* zone : engine::World::FindObjectsOfType<Zone>(true)) zone->resolveRects();
}
