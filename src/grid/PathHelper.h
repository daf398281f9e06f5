#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "grid/GridCell.h"
#include "grid/GridManager.h"

class Character;
class CharacterPlacementPath;
class GridSearchSpace;

// A* over eight-neighbour moves, and the per-search generation marks that every grid search shares: a cell
// counts as open or closed only when its mark equals the current openStatus or closedStatus, so no search
// ever clears the grid.
class PathHelper {
public:
    // The open list of a search: a binary min-heap with strict comparisons, so an entry never rises above an
    // existing one of equal key and, on removal, the left child wins a tie. Each cell's slot is indexed by
    // its coordinates, so lowering a key needs no scan.
    class CellBinaryHeap {
    public:
        struct cellInfo {
            float totalDistanceEstimate = 0;
            int32_t xCoord = 0;
            int32_t zCoord = 0;
            int32_t gridNum = 0;
        };

        // Room for maxSize entries of a grid `gridWidth` cells wide.
        explicit CellBinaryHeap(int32_t maxSize, int32_t gridWidth = 1);

        std::vector<cellInfo> heap;
        int32_t lastIndex = 0;

        void insert(cellInfo info);
        cellInfo removeTop();
        void updateCell(int32_t x, int32_t z, float newDistance);
        bool isEmpty() const { return lastIndex <= 0; }
        void printHeap() const;
        void clear() { lastIndex = 0; }
        int32_t capacity() const { return int32_t(heap.size()); }
        int32_t width() const { return width_; }

    private:
        void place(int32_t slot, const cellInfo& info);
        void siftUp(int32_t slot);
        int32_t slotOf(int32_t x, int32_t z) const;
        std::vector<int32_t> slots_;
        int32_t width_;
    };

    static inline int32_t openStatus = 0;
    static inline int32_t closedStatus = 1;
    static std::unique_ptr<CellBinaryHeap> openCellHeap;
    static inline GridCell* startCell = nullptr;
    static inline GridCell* targetCell = nullptr;

    static std::shared_ptr<CharacterPlacementPath> findPathAStar(GridCell& cellFrom, GridCell& cellTo,
                                                                 bool isEnemy = false);
    static std::shared_ptr<CharacterPlacementPath> findPathAStar(GridCell& cellFrom, GridCell& cellTo,
                                                                 bool isEnemy, float maxSearchDistance);
    static std::shared_ptr<CharacterPlacementPath> findPathAStar(Character& mover, GridCell& cellTo,
                                                                 bool isEnemy);
    static std::shared_ptr<CharacterPlacementPath> findPathAStar(Character& mover, GridCell& cellTo,
                                                                 bool isEnemy, float maxSearchDistance);

    static std::vector<GridCell*> adjacentCells(GridCell& cell, bool requirePassable,
                                                bool allowHiddenBombs = false);
    static std::vector<GridCell*> adjacentCellsForEditor(GridCell& cell, bool requirePassable);

    static void newClosedOpenValues() {
        openStatus += 2;
        closedStatus += 2;
    }
    static void close(GridCell& cell) { cell.pathfindingStatus = closedStatus; }
    static bool isClosed(const GridCell& cell) { return cell.pathfindingStatus == closedStatus; }

    // Calls fn(neighbour) for each neighbour a character may step to, in the search's order: up, down, left,
    // right, then up-left, down-left, up-right, down-right, a diagonal only when both orthogonal cells
    // beside it were admitted. A cell is admitted when passable (doors always are) or, with
    // allowHiddenBombs, when it holds a bomb still in fog.
    template <class Fn>
    static void forEachAdjacentCell(const GridManager::Grid& grid, const GridCell& cell,
                                    bool allowHiddenBombs, Fn fn);
    // The same neighbours of the cell at (x, z), each with its slot index (x + z * cellsWide) and whether the
    // step to it is diagonal: fn(neighbour, index, diagonal).
    template <class Fn>
    static void forEachAdjacentSlot(const GridManager::Grid& grid, int32_t x, int32_t z,
                                    bool allowHiddenBombs, Fn fn);

private:
    static std::shared_ptr<CharacterPlacementPath> search(GridCell& cellFrom, GridCell& cellTo, bool isEnemy,
                                                          const float* maxSearchDistance);
    static std::shared_ptr<CharacterPlacementPath> routeTo(const GridManager::Grid& grid,
                                                           const GridSearchSpace& space, int32_t from,
                                                           int32_t last);
    static std::shared_ptr<CharacterPlacementPath> placementPathToFinalCell(GridCell& cell);
};

template <class Fn>
void PathHelper::forEachAdjacentSlot(const GridManager::Grid& grid, int32_t x, int32_t z,
                                     bool allowHiddenBombs, Fn fn) {
    const int32_t w = grid.cellsWide;
    const int32_t index = x + z * w;
    // A grid whose every slot holds its own block cell is addressed directly; otherwise through the slots.
    GridCell* const block = grid.cells->dense() ? grid.cells->block() + index : nullptr;
    GridCell* const* slots = grid.cells->data() + index;
    auto at = [&](int32_t offset) -> GridCell* { return block ? block + offset : slots[offset]; };
    auto admitted = [allowHiddenBombs](GridCell* c) {
        return c && (c->passable || c->isDoor || (allowHiddenBombs && c->isBomb && !c->isVisible()));
    };
    // The admitted neighbours are gathered first and handed over in one loop, so fn is inlined once.
    GridCell* found[8];
    int32_t offsets[8];
    int32_t count = 0;
    auto add = [&](GridCell* c, int32_t offset) {
        found[count] = c;
        offsets[count++] = offset;
    };
    GridCell* up = z + 1 < grid.cellsLong ? at(w) : nullptr;
    GridCell* down = z > 0 ? at(-w) : nullptr;
    GridCell* left = x > 0 ? at(-1) : nullptr;
    GridCell* right = x + 1 < w ? at(1) : nullptr;
    bool u = admitted(up), d = admitted(down), l = admitted(left), r = admitted(right);
    if (u) add(up, w);
    if (d) add(down, -w);
    if (l) add(left, -1);
    if (r) add(right, 1);
    const int32_t straight = count;
    if (l) {
        if (u)
            if (GridCell* c = at(w - 1); admitted(c)) add(c, w - 1);
        if (d)
            if (GridCell* c = at(-w - 1); admitted(c)) add(c, -w - 1);
    }
    if (r) {
        if (u)
            if (GridCell* c = at(w + 1); admitted(c)) add(c, w + 1);
        if (d)
            if (GridCell* c = at(-w + 1); admitted(c)) add(c, -w + 1);
    }
    for (int32_t i = 0; i < count; ++i) fn(*found[i], index + offsets[i], i >= straight);
}

template <class Fn>
void PathHelper::forEachAdjacentCell(const GridManager::Grid& grid, const GridCell& cell,
                                     bool allowHiddenBombs, Fn fn) {
    forEachAdjacentSlot(grid, cell.xCoordinate, cell.zCoordinate, allowHiddenBombs,
                        [&](GridCell& n, int32_t, bool) { fn(n); });
}
