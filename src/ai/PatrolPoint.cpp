/*
 * Resolves the patrol marker's cell from its world position on each call, so a moved marker yields
 * its new cell.
 */
#include "ai/PatrolPoint.h"

#include "engine/core/Object.h"
#include "grid/GridManager.h"

GridCell* PatrolPoint::cell() const {
    GridManager* grid = GridManager::current();
    if (!grid || !gameObject()) return nullptr;
    return grid->closestCell(gameObject()->transform().position());
}
