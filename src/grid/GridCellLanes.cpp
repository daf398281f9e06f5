#include "grid/GridCellLanes.h"

void GridCellLanes::resize(size_t count) {
    // A mark below every generation, so a new slot starts neither open nor closed.
    traits.resize(count, 0);
    status.resize(count, -1);
    distanceSoFar.resize(count, 0.0f);
    estimatedDistance.resize(count, 0.0f);
    estimatedTotalDistance.resize(count, 0.0f);
    parent.resize(count, nullptr);
}

void GridCellLanes::reset(size_t i) {
    traits[i] = 0;
    status[i] = -1;
    distanceSoFar[i] = 0.0f;
    estimatedDistance[i] = 0.0f;
    estimatedTotalDistance[i] = 0.0f;
    parent[i] = nullptr;
}
