#include "grid/PathHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Character.h"
#include "combat/CharacterAI.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "mission/GameManager.h"

std::unique_ptr<PathHelper::CellBinaryHeap> PathHelper::openCellHeap;

// ---- heap ----

PathHelper::CellBinaryHeap::CellBinaryHeap(int32_t maxSize, int32_t gridWidth)
    : heap_(size_t(maxSize > 0 ? maxSize : 0)),
      slots_(size_t(maxSize > 0 ? maxSize : 0), -1),
      width_(gridWidth > 0 ? gridWidth : 1) {}

void PathHelper::CellBinaryHeap::grow(int32_t index) {
    if (lastIndex >= int32_t(heap_.size())) heap_.resize(heap_.size() * 2 + 1);
    if (size_t(index) >= slots_.size()) slots_.resize(std::max(size_t(index) + 1, slots_.size() * 2), -1);
}

// The classic sift-down moves the last entry down from the root while the smaller child (the left one on a
// tie) is strictly smaller than it. Keys never decrease along that path, so the same place is found by
// walking the path to its leaf first and climbing back while the entry is not strictly smaller: one
// comparison per level instead of two, and the climb is short, since the last entry belongs near the leaves.
int32_t PathHelper::CellBinaryHeap::removeTopIndex() {
    if (lastIndex <= 0) return -1;
    Entry* h = heap_.data() - 1;  // 1-based: entry k is h[k]
    const int32_t top = h[1].index;
    const int32_t count = --lastIndex;
    if (count <= 0) return top;
    const Entry moving = h[count + 1];
    int32_t k = 1;
    while (2 * k < count) {
        const int32_t child = 2 * k;
        // Chosen without a branch, since the side is unpredictable.
        k = child + int32_t(h[child + 1].key < h[child].key);
    }
    if (2 * k == count) k = 2 * k;  // a last left child with no sibling
    while (k > 1 && !(h[k].key < moving.key)) k /= 2;
    // Each entry on the path above k moves up one level; the moving entry takes k.
    Entry carried = moving;
    for (; k >= 1; k /= 2) {
        const Entry up = h[k];
        place(k - 1, carried);
        carried = up;
    }
    return top;
}

void PathHelper::CellBinaryHeap::updateIndex(int32_t index, float newDistance) {
    if (index < 0 || size_t(index) >= slots_.size()) return;
    // Slots are never cleared between uses of the heap: a slot counts only when it still holds this cell.
    const int32_t slot = slots_[size_t(index)];
    if (slot < 0 || slot >= lastIndex || heap_[size_t(slot)].index != index) return;
    heap_[size_t(slot)].key = newDistance;
    siftUp(slot);
}

void PathHelper::CellBinaryHeap::insert(cellInfo info) {
    if (!names(info.xCoord, info.zCoord)) {
        engine::Log::Warning("path heap: an entry outside the grid was refused");
        return;
    }
    insertIndex(info.totalDistanceEstimate, info.xCoord + info.zCoord * width_);
}

PathHelper::CellBinaryHeap::cellInfo PathHelper::CellBinaryHeap::removeTop() {
    if (isEmpty()) {
        engine::Log::Warning("path heap: removeTop on an empty heap");
        return {};
    }
    const float key = heap_[0].key;
    const int32_t index = removeTopIndex();
    return {key, index % width_, index / width_, 0};
}

void PathHelper::CellBinaryHeap::updateCell(int32_t x, int32_t z, float newDistance) {
    if (names(x, z)) updateIndex(x + z * width_, newDistance);
}

void PathHelper::CellBinaryHeap::printHeap() const {
    std::string text = "heap " + std::to_string(lastIndex);
    for (int32_t i = 0; i < lastIndex; ++i) {
        const Entry& e = heap_[size_t(i)];
        text += "\ncell (" + std::to_string(e.index % width_) + ", " + std::to_string(e.index / width_) +
                "), dist: " + std::to_string(e.key);
    }
    (void)text;  // debug output goes to the discarding debug logger
}

// ---- neighbours ----

std::vector<GridCell*> PathHelper::adjacentCells(GridCell& cell, bool requirePassable,
                                                 bool allowHiddenBombs) {
    std::vector<GridCell*> out;
    GridManager* manager = GridManager::gridManager.get();
    if (!manager || !manager->hasGrid()) return out;
    const GridManager::Grid& grid = manager->grid();
    if (!grid.contains(cell.xCoordinate, cell.zCoordinate)) return out;
    if (requirePassable) {
        forEachAdjacentCell(grid, cell, allowHiddenBombs, [&](GridCell& n) { out.push_back(&n); });
        return out;
    }
    const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
    static constexpr int32_t order[8][2] = {{0, 1},  {0, -1},  {-1, 0}, {1, 0},
                                            {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    for (const auto& o : order)
        if (GridCell* n = manager->getCell(x + o[0], z + o[1])) out.push_back(n);
    return out;
}

std::vector<GridCell*> PathHelper::adjacentCellsForEditor(GridCell& cell, bool requirePassable) {
    std::vector<GridCell*> out;
    GridManager* manager = engine::World::FindObjectOfType<GridManager>(true);
    if (!manager || !manager->hasGrid()) return out;
    const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
    if (!manager->grid().contains(x, z)) return out;
    if (!requirePassable) {
        static constexpr int32_t order[8][2] = {{0, 1},  {0, -1},  {-1, 0}, {1, 0},
                                                {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        for (const auto& o : order)
            if (GridCell* n = manager->getCell(x + o[0], z + o[1])) out.push_back(n);
        return out;
    }
    forEachAdjacentCell(manager->grid(), cell, false, [&](GridCell& n) { out.push_back(&n); });
    return out;
}

// ---- search ----

namespace {

float distance(const GridCell& a, const GridCell& b) {
    return GridCell::LinearDistanceBetweenCells(a, b);
}

// During the simulation the characters around the start decide where the mover may step first. On the
// target next to the start, a character who will still be there when the mover arrives (no controller, or
// one that ends the turn on that cell, or none that knows where it ends) makes the target unreachable. A
// neighbour held by a mover who is waiting for his own way to clear is closed, so the search goes round
// him. Ghosts take no part; anyone else is expected to move on. Answers false when there is no path.
bool scanStartNeighbours(const GridManager::Grid& grid, GridCell& start, GridCell& target, bool isEnemy) {
    bool reachable = true;
    PathHelper::forEachAdjacentCell(grid, start, !isEnemy, [&](GridCell& neighbour) {
        for (size_t i = 0; i < neighbour.occupants.size(); ++i) {
            Character* occupant = neighbour.occupant(i);
            if (!occupant) continue;
            const CharacterAI* ai = occupant->orders.myAI.get();
            if (&neighbour == &target && (!ai || !ai->endPlace || ai->endPlace->cell == &neighbour)) {
                reachable = false;
                return;
            }
            if (occupant->body.isGhost) continue;
            if (ai && ai->isHeldWaitingToMove()) {
                PathHelper::close(neighbour);
                return;
            }
        }
    });
    return reachable;
}

bool belongsTo(const GridManager::Grid& grid, const GridCell& cell) {
    return grid.contains(cell.xCoordinate, cell.zCoordinate) &&
           grid.get(cell.xCoordinate, cell.zCoordinate) == &cell;
}

}  // namespace

std::shared_ptr<CharacterPlacementPath> PathHelper::search(GridCell& cellFrom, GridCell& cellTo, bool isEnemy,
                                                           const float* maxSearchDistance) {
    GridManager* manager = GridManager::gridManager.get();
    if (!manager || !manager->hasGrid()) {
        engine::Log::Warning("path search asked without a registered grid");
        return nullptr;
    }
    const GridManager::Grid& grid = manager->grid();
    if (!belongsTo(grid, cellFrom) || !belongsTo(grid, cellTo)) {
        engine::Log::Warning("path search between cells that are not on the registered grid");
        return nullptr;
    }
    const int32_t cellCount = grid.cellsWide * grid.cellsLong;

    // A fresh generation and an empty open list; the heap's storage is kept between searches.
    newClosedOpenValues();
    if (!openCellHeap || openCellHeap->capacity() < cellCount || openCellHeap->width() != grid.cellsWide)
        openCellHeap = std::make_unique<CellBinaryHeap>(cellCount, grid.cellsWide);
    openCellHeap->clear();
    CellBinaryHeap& heap = *openCellHeap;
    startCell = &cellFrom;
    targetCell = &cellTo;

    // The search reads and writes the cells' values through the grid's lanes.
    const int32_t w = grid.cellsWide;
    GridCellLanes& lanes = grid.cells->lanes();
    GridCell* const* cells = grid.cells->data();
    int32_t* const status = lanes.status.data();
    float* const g = lanes.distanceSoFar.data();
    float* const h = lanes.estimatedDistance.data();
    float* const f = lanes.estimatedTotalDistance.data();
    GridCell** const parent = lanes.parent.data();
    const int32_t from = cellFrom.xCoordinate + cellFrom.zCoordinate * w;
    const int32_t to = cellTo.xCoordinate + cellTo.zCoordinate * w;

    g[from] = 0;
    h[from] = distance(cellTo, cellFrom);
    f[from] = h[from] + 0.0f;

    GameManager* battle = manager->battle.get();
    if (battle && !battle->isPlanningPhase() && !scanStartNeighbours(grid, cellFrom, cellTo, isEnemy))
        return nullptr;

    const bool allowHiddenBombs = !isEnemy;
    const bool skipKnownWedges = isEnemy && battle;
    const int32_t open = openStatus, closed = closedStatus;
    const int32_t toX = cellTo.xCoordinate, toZ = cellTo.zCoordinate;
    int32_t current = from, currentX = cellFrom.xCoordinate, currentZ = cellFrom.zCoordinate;
    for (;;) {
        if (current == to) return placementPathToFinalCell(cellTo);
        status[current] = closed;
        GridCell* const currentCell = cells[current];
        const float gHere = g[current];
        // The scalars are copied into the visit, so that its stores to the lanes cannot make them reload.
        auto visit = [&, gHere, currentCell, open, closed, toX, toZ, skipKnownWedges, status, g, h, f, parent,
                      cells](const Step& n) {
            const int32_t i = n.index;
            if (status[i] == closed) return;
            if (skipKnownWedges && (n.traits & GridCellLanes::kDoor) && battle->knownToBeWedged(cells[i]))
                return;
            float step = gHere + n.length;
            if (n.traits & GridCellLanes::kSuppressed) step = step + 1.0f;
            if (status[i] == open) {
                if (g[i] > step) {
                    g[i] = step;
                    parent[i] = currentCell;
                    f[i] = step + h[i];
                    heap.updateIndex(i, f[i]);
                }
                return;
            }
            parent[i] = currentCell;
            g[i] = step;
            const float dx = float(toX - n.x), dz = float(toZ - n.z);
            h[i] = std::sqrt(dx * dx + dz * dz);
            f[i] = h[i] + step;
            status[i] = open;
            heap.insertIndex(f[i], i);
        };
        forEachAdjacentSlot(grid, currentX, currentZ, allowHiddenBombs, visit);
        if (heap.isEmpty()) return nullptr;
        if (maxSearchDistance && g[current] >= *maxSearchDistance)
            return placementPathToFinalCell(*currentCell);
        current = heap.removeTopIndex();
        currentZ = current / w;
        currentX = current - currentZ * w;
    }
}

std::shared_ptr<CharacterPlacementPath> PathHelper::placementPathToFinalCell(GridCell& cell) {
    auto path = std::make_shared<CharacterPlacementPath>();
    GridCell* c = &cell;
    if (c != startCell) {
        while (GridCell* p = c->pathfindingParent()) {
            float facing;
            if (p->xCoordinate > c->xCoordinate)
                facing = 270;
            else if (p->xCoordinate < c->xCoordinate)
                facing = 90;
            else
                facing = p->zCoordinate > c->zCoordinate ? 180 : 0;
            path->AddAtBeginning(std::make_shared<CharacterPlacement>(c, facing));
            c = p;
            if (p == startCell) break;
        }
    }
    path->AddAtBeginning(std::make_shared<CharacterPlacement>(c, 0.0f));
    return path;
}

std::shared_ptr<CharacterPlacementPath> PathHelper::findPathAStar(GridCell& cellFrom, GridCell& cellTo,
                                                                  bool isEnemy) {
    return search(cellFrom, cellTo, isEnemy, nullptr);
}

std::shared_ptr<CharacterPlacementPath> PathHelper::findPathAStar(GridCell& cellFrom, GridCell& cellTo,
                                                                  bool isEnemy, float maxSearchDistance) {
    return search(cellFrom, cellTo, isEnemy, &maxSearchDistance);
}

namespace {
std::shared_ptr<CharacterPlacementPath> facingMover(Character& mover,
                                                    std::shared_ptr<CharacterPlacementPath> path) {
    if (path && path->Length() >= 1) path->getPlacement(0)->rot = mover.sight.directionOfView;
    return path;
}
}  // namespace

std::shared_ptr<CharacterPlacementPath> PathHelper::findPathAStar(Character& mover, GridCell& cellTo,
                                                                  bool isEnemy) {
    GridCell* from = mover.MyGridCell();
    return from ? facingMover(mover, findPathAStar(*from, cellTo, isEnemy)) : nullptr;
}

std::shared_ptr<CharacterPlacementPath> PathHelper::findPathAStar(Character& mover, GridCell& cellTo,
                                                                  bool isEnemy, float maxSearchDistance) {
    GridCell* from = mover.MyGridCell();
    return from ? facingMover(mover, findPathAStar(*from, cellTo, isEnemy, maxSearchDistance)) : nullptr;
}
