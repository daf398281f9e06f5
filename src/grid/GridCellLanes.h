#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class GridCell;

// The per-cell values the grid searches read or write on every step, kept in compact arrays beside a grid's
// cell records, one slot per cell at index x + z * cellsWide: a search step then touches a few bytes per cell
// instead of a cell's whole record, and a large grid's search data stays in the processor's caches.
// The cells own their values; each cell of a grid reads and writes its slot here (see GridCell).
class GridCellLanes {
public:
    // What admission to a cell and sight through it depend on, mirrored from the cell's fields whenever one
    // of them changes.
    enum Trait : uint8_t {
        kWalkable = 1,    // passable or a door
        kHiddenBomb = 2,  // a bomb cell still in fog
        kDoor = 4,
        kSuppressed = 8,    // at least one suppression on it
        kBlocksSight = 16,  // GridCell::isSightBlockingCell
        kCover = 32,        // half or three-quarters cover: sight passes it, a sight query does not list it
    };

    explicit GridCellLanes(size_t count = 0) { resize(count); }

    size_t size() const { return status.size(); }
    // New slots hold no cell's values: no traits (not admitted) and the search values of a fresh cell.
    void resize(size_t count);
    // Slot i back to the values of a fresh cell with no traits.
    void reset(size_t i);

    std::vector<uint8_t> traits;
    // The search values of each cell: its generation mark, the distances A* and the floods keep and the
    // predecessor on the best route found.
    std::vector<int32_t> status;
    std::vector<float> distanceSoFar;
    std::vector<float> estimatedDistance;
    std::vector<float> estimatedTotalDistance;
    std::vector<GridCell*> parent;
    // Cell indices of a flood's current and next wave, kept for their storage.
    std::vector<int32_t> frontier;
    std::vector<int32_t> next;
};
