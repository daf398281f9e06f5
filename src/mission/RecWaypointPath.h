#pragma once
#include <vector>

#include "mission/RecWaypoint.h"

// The samples of one character over one recorded turn, one per tick (plus a closing one at an early end).
class RecWaypointPath {
public:
    std::vector<RecWaypoint> waypoints;

    // A mover that turned back because its next cell was blocked must not be seen leaving his cell: the
    // trailing samples in `cell` all take the position of the first of them. Nothing with fewer than two
    // samples, nor when the last sample lies outside `cell`.
    void RollBackToCell(const GridCell* cell);
};
