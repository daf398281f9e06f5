#include "grid/DrawnPath.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"

GridCell* DrawnPath::Vec3ToGridCell(engine::Vector3 pos) {
    GridManager* manager = GridManager::gridManager.get();
    return manager ? manager->closestCell(pos) : nullptr;
}

float DrawnPath::distanceFromGridCell(engine::Vector3 pos, const GridCell& g) {
    engine::Vector3 p = g.position();
    float dx = pos.x - p.x, dz = pos.z - p.z;
    return std::sqrt(dx * dx + dz * dz);
}

GridCell* DrawnPath::closestCell(engine::Vector3 pos, const std::vector<GridCell*>& cells) {
    GridCell* best = nullptr;
    float bestDistance = 0;
    for (GridCell* cell : cells) {
        if (!cell) continue;
        float d = distanceFromGridCell(pos, *cell);
        if (!best || d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}
