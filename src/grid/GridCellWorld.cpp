#include "grid/GridCellWorld.h"

#include "grid/GridManager.h"

GridCell* GridCellWorld::AssociatedGridCell() const {
    if (xCoordCache == -1) return nullptr;
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    // The cached coordinates come with the level data; a stale pair outside the grid reads as no cell.
    return manager->getCell(xCoordCache, zCoordCache);
}

GridCell* GridCellWorld::MyGridCell(engine::Vector3 hitPoint) const {
    if (GridCell* cell = AssociatedGridCell()) return cell;
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    return manager->closestCell(hitPoint);
}
