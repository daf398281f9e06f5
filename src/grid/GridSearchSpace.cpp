#include "grid/GridSearchSpace.h"

GridSearchSpace& GridSearchSpace::withRoomFor(size_t cellCount) {
    static GridSearchSpace space;
    if (space.status.size() < cellCount) space.fit(cellCount);
    return space;
}

void GridSearchSpace::fit(size_t cellCount) {
    // New slots hold a mark below every generation, so they start neither open nor closed.
    status.resize(cellCount, -1);
    distanceSoFar.resize(cellCount, 0.0f);
    estimatedDistance.resize(cellCount, 0.0f);
    estimatedTotalDistance.resize(cellCount, 0.0f);
    parent.resize(cellCount, -1);
}
