#include "grid/PathHelper.h"

#include <cmath>
#include <string>

#include "combat/Character.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridSearchSpace.h"
#include "mission/GameManager.h"

std::unique_ptr<PathHelper::CellBinaryHeap> PathHelper::openCellHeap;

// ---- heap ----

PathHelper::CellBinaryHeap::CellBinaryHeap(int32_t maxSize, int32_t gridWidth)
    : heap(size_t(maxSize > 0 ? maxSize : 0)),
      slots_(size_t(maxSize > 0 ? maxSize : 0), -1),
      width_(gridWidth > 0 ? gridWidth : 1) {}

int32_t PathHelper::CellBinaryHeap::slotOf(int32_t x, int32_t z) const {
    int64_t key = int64_t(x) + int64_t(z) * width_;
    if (key < 0 || key >= int64_t(slots_.size())) return -1;
    int32_t slot = slots_[size_t(key)];
    // Slots are never cleared between uses of the heap: a slot counts only when it still holds this cell.
    if (slot < 0 || slot >= lastIndex || heap[size_t(slot)].xCoord != x || heap[size_t(slot)].zCoord != z)
        return -1;
    return slot;
}

void PathHelper::CellBinaryHeap::place(int32_t slot, const cellInfo& info) {
    heap[size_t(slot)] = info;
    int64_t key = int64_t(info.xCoord) + int64_t(info.zCoord) * width_;
    if (key >= 0 && key < int64_t(slots_.size())) slots_[size_t(key)] = slot;
}

// Entry k (1-based) lives at slot k - 1; its parent is entry k / 2.
void PathHelper::CellBinaryHeap::siftUp(int32_t slot) {
    cellInfo moving = heap[size_t(slot)];
    int32_t k = slot + 1;
    while (k > 1) {
        const cellInfo& parent = heap[size_t(k / 2 - 1)];
        if (!(moving.totalDistanceEstimate < parent.totalDistanceEstimate)) break;
        place(k - 1, parent);
        k /= 2;
    }
    place(k - 1, moving);
}

void PathHelper::CellBinaryHeap::insert(cellInfo info) {
    if (lastIndex >= int32_t(heap.size())) {
        heap.resize(heap.size() * 2 + 1);
        slots_.resize(heap.size(), -1);
    }
    place(lastIndex, info);
    ++lastIndex;
    siftUp(lastIndex - 1);
}

PathHelper::CellBinaryHeap::cellInfo PathHelper::CellBinaryHeap::removeTop() {
    cellInfo* h = heap.data() - 1;  // 1-based: entry k is h[k]
    cellInfo top = h[1];
    --lastIndex;
    if (lastIndex <= 0) return top;
    const cellInfo moving = h[lastIndex + 1];
    const int32_t count = lastIndex;
    int32_t k = 1;
    while (2 * k <= count) {
        int32_t child = 2 * k;
        // The right child only when strictly smaller: on equal keys the left one wins. Chosen without a
        // branch, since the side is unpredictable.
        child += int32_t(child + 1 <= count &&
                         h[child + 1].totalDistanceEstimate < h[child].totalDistanceEstimate);
        if (!(h[child].totalDistanceEstimate < moving.totalDistanceEstimate)) break;
        place(k - 1, h[child]);
        k = child;
    }
    place(k - 1, moving);
    return top;
}

void PathHelper::CellBinaryHeap::updateCell(int32_t x, int32_t z, float newDistance) {
    int32_t slot = slotOf(x, z);
    if (slot < 0) {
        // Not on the heap: fall back to the scan, which finds nothing either way for a well-formed call.
        for (int32_t i = 0; i < lastIndex; ++i)
            if (heap[size_t(i)].xCoord == x && heap[size_t(i)].zCoord == z) slot = i;
        if (slot < 0) return;
    }
    heap[size_t(slot)].totalDistanceEstimate = newDistance;
    siftUp(slot);
}

void PathHelper::CellBinaryHeap::printHeap() const {
    std::string text = "heap " + std::to_string(lastIndex);
    for (int32_t i = 0; i < lastIndex; ++i) {
        const cellInfo& e = heap[size_t(i)];
        text += "\ncell (" + std::to_string(e.xCoord) + ", " + std::to_string(e.zCoord) +
                "), dist: " + std::to_string(e.totalDistanceEstimate);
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

const float kDiagonalStep = std::sqrt(2.0f);

// During the simulation a character standing on a target next to the start may still be there when the
// mover arrives. A character with no controller acting for it this turn stays where it is, so such a target
// cannot be reached. (Controllers that end elsewhere, and movers held in place, are told apart once the
// action controllers exist; until then no character has one.)
bool occupiedTargetBlocksSearch(const GridManager::Grid& grid, GridCell& start, GridCell& target,
                                bool isEnemy) {
    bool blocked = false;
    PathHelper::forEachAdjacentCell(grid, start, !isEnemy, [&](GridCell& neighbour) {
        if (&neighbour != &target) return;
        for (Character* occupant : neighbour.occupants)
            if (occupant && !occupant->myAI) blocked = true;
    });
    return blocked;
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

    // The search keeps its scratch in the workspace; the cells of the route found get theirs written back.
    const int32_t w = grid.cellsWide;
    GridSearchSpace& space = GridSearchSpace::withRoomFor(size_t(cellCount));
    int32_t* const status = space.status.data();
    float* const g = space.distanceSoFar.data();
    float* const h = space.estimatedDistance.data();
    float* const f = space.estimatedTotalDistance.data();
    int32_t* const parent = space.parent.data();
    const int32_t from = cellFrom.xCoordinate + cellFrom.zCoordinate * w;
    const int32_t to = cellTo.xCoordinate + cellTo.zCoordinate * w;

    cellFrom.pathfindingDistanceSoFar = g[from] = 0;
    cellFrom.pathfindingEstimatedDistance = h[from] = distance(cellTo, cellFrom);
    cellFrom.pathfindingEstimatedTotalDistance = f[from] = h[from] + 0.0f;

    GameManager* battle = GameManager::m.get();
    if (battle && !battle->isPlanningPhase() && occupiedTargetBlocksSearch(grid, cellFrom, cellTo, isEnemy))
        return nullptr;

    const bool allowHiddenBombs = !isEnemy;
    const int32_t open = openStatus, closed = closedStatus;
    const int32_t toX = cellTo.xCoordinate, toZ = cellTo.zCoordinate;
    int32_t current = from, currentX = cellFrom.xCoordinate, currentZ = cellFrom.zCoordinate;
    for (;;) {
        if (current == to) return routeTo(grid, space, from, to);
        status[current] = closed;
        const float gHere = g[current];
        forEachAdjacentSlot(grid, currentX, currentZ, allowHiddenBombs,
                            [&](GridCell& n, int32_t i, bool diagonal) {
                                if (status[i] == closed) return;
                                if (isEnemy && battle && battle->knownToBeWedged(&n)) return;
                                // One straight or one diagonal step: the centre distance without a square
                                // root.
                                float step = gHere + (diagonal ? kDiagonalStep : 1.0f);
                                if (n.numSuppressing > 0) step = step + 1.0f;
                                if (status[i] == open) {
                                    if (g[i] > step) {
                                        g[i] = step;
                                        parent[i] = current;
                                        f[i] = step + h[i];
                                        heap.updateCell(n.xCoordinate, n.zCoordinate, f[i]);
                                    }
                                    return;
                                }
                                parent[i] = current;
                                g[i] = step;
                                const float dx = float(toX - n.xCoordinate), dz = float(toZ - n.zCoordinate);
                                h[i] = std::sqrt(dx * dx + dz * dz);
                                f[i] = h[i] + step;
                                status[i] = open;
                                heap.insert({f[i], n.xCoordinate, n.zCoordinate, 0});
                            });
        if (heap.isEmpty()) return nullptr;
        if (maxSearchDistance && g[current] >= *maxSearchDistance) return routeTo(grid, space, from, current);
        CellBinaryHeap::cellInfo next = heap.removeTop();
        currentX = next.xCoord;
        currentZ = next.zCoord;
        current = currentX + currentZ * w;
    }
}

// Copies the search's values of the cells from `last` back to `from` into their own fields, as readers of a
// route expect them, and builds the route.
std::shared_ptr<CharacterPlacementPath> PathHelper::routeTo(const GridManager::Grid& grid,
                                                            const GridSearchSpace& space, int32_t from,
                                                            int32_t last) {
    const GridManager::CellArray& cells = *grid.cells;
    for (int32_t i = last;; i = space.parent[size_t(i)]) {
        GridCell& cell = *cells[size_t(i)];
        const int32_t mark = space.status[size_t(i)];
        if (mark == openStatus || mark == closedStatus) cell.pathfindingStatus = mark;
        cell.pathfindingDistanceSoFar = space.distanceSoFar[size_t(i)];
        cell.pathfindingEstimatedDistance = space.estimatedDistance[size_t(i)];
        cell.pathfindingEstimatedTotalDistance = space.estimatedTotalDistance[size_t(i)];
        if (i == from) break;
        cell.pathfindingParent = cells[size_t(space.parent[size_t(i)])];
    }
    return placementPathToFinalCell(*cells[size_t(last)]);
}

std::shared_ptr<CharacterPlacementPath> PathHelper::placementPathToFinalCell(GridCell& cell) {
    auto path = std::make_shared<CharacterPlacementPath>();
    GridCell* c = &cell;
    if (c != startCell) {
        while (GridCell* p = c->pathfindingParent) {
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
    if (path && path->Length() >= 1) path->getPlacement(0)->rot = mover.directionOfView;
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
