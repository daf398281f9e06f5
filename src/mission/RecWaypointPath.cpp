/*
 * Flattens the trailing run of samples in one cell onto the position where that run began; facings
 * and animation flags stay as recorded.
 */
#include "mission/RecWaypointPath.h"

void RecWaypointPath::RollBackToCell(const GridCell* cell) {
    if (waypoints.size() < 2 || waypoints.back().gridCell != cell) return;
    size_t first = waypoints.size() - 1;
    while (first > 0 && waypoints[first - 1].gridCell == cell) --first;
    const float x = waypoints[first].locX;
    const float z = waypoints[first].locZ;
    for (size_t i = first; i < waypoints.size(); ++i) {
        waypoints[i].locX = x;
        waypoints[i].locZ = z;
    }
}
