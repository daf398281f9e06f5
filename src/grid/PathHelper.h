#pragma once
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "grid/GridCell.h"
#include "grid/GridManager.h"

class Character;
class CharacterPlacementPath;

// A* over eight-neighbour moves, and the per-search generation marks that every grid search shares: a cell
// counts as open or closed only when its mark equals the current openStatus or closedStatus, so no search
// ever clears the grid.
class PathHelper {
public:
    // The open list of a search: a binary min-heap with strict comparisons, so an entry never rises above an
    // existing one of equal key and, on removal, the left child wins a tie. Entries are (key, cell index)
    // pairs and each cell's slot is indexed, so lowering a key needs no scan.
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

        int32_t lastIndex = 0;

        // Coordinates outside the grid's width, or below zero, name no cell: such an entry is refused.
        void insert(cellInfo info);
        cellInfo removeTop();
        void updateCell(int32_t x, int32_t z, float newDistance);
        bool isEmpty() const { return lastIndex <= 0; }
        void printHeap() const;
        void clear() { lastIndex = 0; }
        int32_t capacity() const { return int32_t(heap_.size()); }
        int32_t width() const { return width_; }

        // The same operations on cell indices (x + z * width), as the search uses them.
        void insertIndex(float key, int32_t index) {
            if (lastIndex >= int32_t(heap_.size()) || size_t(index) >= slots_.size()) grow(index);
            place(lastIndex, {key, index});
            siftUp(lastIndex++);
        }
        int32_t removeTopIndex();
        void updateIndex(int32_t index, float newDistance);

    private:
        struct Entry {
            float key;
            int32_t index;
        };
        void place(int32_t slot, Entry entry) {
            heap_[size_t(slot)] = entry;
            slots_[size_t(entry.index)] = slot;
        }
        // Entry k (1-based) lives at slot k - 1; its parent is entry k / 2. An entry rises only past strictly
        // greater keys.
        void siftUp(int32_t slot) {
            const Entry moving = heap_[size_t(slot)];
            int32_t k = slot + 1;
            while (k > 1) {
                const Entry parent = heap_[size_t(k / 2 - 1)];
                if (!(moving.key < parent.key)) break;
                place(k - 1, parent);
                k /= 2;
            }
            place(k - 1, moving);
        }
        void grow(int32_t index);
        bool names(int32_t x, int32_t z) const { return x >= 0 && x < width_ && z >= 0; }
        std::vector<Entry> heap_;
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
    static void close(GridCell& cell) { cell.setPathfindingStatus(closedStatus); }
    static bool isClosed(const GridCell& cell) { return cell.pathfindingStatus() == closedStatus; }

    // One step of a search to a neighbour: its cell index (x + z * cellsWide), coordinates, the step's length
    // (1 straight, the square root of 2 diagonally: the centre distance) and the neighbour's admission traits
    // (GridCellLanes::Trait).
    struct Step {
        int32_t index;
        int32_t x;
        int32_t z;
        float length;
        uint8_t traits;
    };
    static constexpr float kDiagonalStep = 1.41421354f;  // sqrt(2) in single precision

    // Calls fn(neighbour) for each neighbour a character may step to, in the search's order: up, down, left,
    // right, then up-left, down-left, up-right, down-right, a diagonal only when both orthogonal cells
    // beside it were admitted. A cell is admitted when passable (doors always are) or, with
    // allowHiddenBombs, when it holds a bomb still in fog.
    template <class Fn>
    static void forEachAdjacentCell(const GridManager::Grid& grid, const GridCell& cell,
                                    bool allowHiddenBombs, Fn fn);
    // The same neighbours of the cell at (x, z), read from the grid's lanes alone: fn(const Step&).
    template <class Fn>
    static void forEachAdjacentSlot(const GridManager::Grid& grid, int32_t x, int32_t z,
                                    bool allowHiddenBombs, Fn fn);

private:
    static std::shared_ptr<CharacterPlacementPath> search(GridCell& cellFrom, GridCell& cellTo, bool isEnemy,
                                                          const float* maxSearchDistance);
    static std::shared_ptr<CharacterPlacementPath> placementPathToFinalCell(GridCell& cell);
};

template <class Fn>
void PathHelper::forEachAdjacentSlot(const GridManager::Grid& grid, int32_t x, int32_t z,
                                     bool allowHiddenBombs, Fn fn) {
    // The eight moves in the search's order; bit k of the mask below stands for move k.
    static constexpr int32_t dx[8] = {0, 0, -1, 1, -1, -1, 1, 1};
    static constexpr int32_t dz[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr float length[8] = {1.0f,          1.0f,          1.0f,          1.0f,
                                        kDiagonalStep, kDiagonalStep, kDiagonalStep, kDiagonalStep};
    const int32_t w = grid.cellsWide;
    const int32_t index = x + z * w;
    const uint8_t* const traits = grid.cells->lanes().traits.data() + index;
    const uint8_t admits = GridCellLanes::kWalkable | (allowHiddenBombs ? GridCellLanes::kHiddenBomb : 0);
    const bool u = z + 1 < grid.cellsLong && (traits[w] & admits);
    const bool d = z > 0 && (traits[-w] & admits);
    const bool l = x > 0 && (traits[-1] & admits);
    const bool r = x + 1 < w && (traits[1] & admits);
    const bool ul = l && u && (traits[w - 1] & admits);
    const bool dl = l && d && (traits[-w - 1] & admits);
    const bool ur = r && u && (traits[w + 1] & admits);
    const bool dr = r && d && (traits[-w + 1] & admits);
    // The admitted moves as bits, handed over lowest first: one loop, so fn is inlined once.
    uint32_t moves = uint32_t(u) | uint32_t(d) << 1 | uint32_t(l) << 2 | uint32_t(r) << 3 |
                     uint32_t(ul) << 4 | uint32_t(dl) << 5 | uint32_t(ur) << 6 | uint32_t(dr) << 7;
    const int32_t offsets[8] = {w, -w, -1, 1, w - 1, -w - 1, w + 1, -w + 1};
    while (moves) {
        const int32_t k = std::countr_zero(moves);
        moves &= moves - 1;
        const int32_t offset = offsets[k];
        fn(Step{index + offset, x + dx[k], z + dz[k], length[k], traits[offset]});
    }
}

template <class Fn>
void PathHelper::forEachAdjacentCell(const GridManager::Grid& grid, const GridCell& cell,
                                     bool allowHiddenBombs, Fn fn) {
    GridCell* const* cells = grid.cells->data();
    forEachAdjacentSlot(grid, cell.xCoordinate, cell.zCoordinate, allowHiddenBombs,
                        [&](const Step& step) { fn(*cells[step.index]); });
}
