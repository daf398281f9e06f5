#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The scratch of the grid searches (path search and floods), one slot per cell at index x + z * cellsWide,
// kept in compact arrays instead of the cells' own pathfinding fields: a search step then reads a few bytes
// per cell instead of a cell's whole record. A slot's values count only while its status equals the current
// generation mark of PathHelper, so the arrays are never cleared; they only grow to the largest grid seen.
class GridSearchSpace {
public:
    std::vector<int32_t> status;
    std::vector<float> distanceSoFar;
    std::vector<float> estimatedDistance;
    std::vector<float> estimatedTotalDistance;
    std::vector<int32_t> parent;
    // Cell indices of a flood's current and next wave.
    std::vector<int32_t> frontier;
    std::vector<int32_t> next;

    // The one workspace of the process (the searches run on the main thread), with room for cellCount cells.
    static GridSearchSpace& withRoomFor(size_t cellCount);

private:
    void fit(size_t cellCount);
};
