/*
 * Turns a spawn point's world position into a grid cell, rounding x and z afresh on every call.
 */
#include "mission/CharacterSpawnPoint.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "grid/GridManager.h"

int32_t CharacterSpawnPoint::cellX() const {
    return gameObject() ? engine::Mathf::RoundToInt(gameObject()->transform().position().x) : 0;
}

int32_t CharacterSpawnPoint::cellZ() const {
    return gameObject() ? engine::Mathf::RoundToInt(gameObject()->transform().position().z) : 0;
}

// A point without an object asks for cell (0, 0) rather than giving none.
GridCell* CharacterSpawnPoint::MyGridCell() const {
    GridManager* manager = GridManager::current();
    return manager ? manager->getCell(cellX(), cellZ()) : nullptr;
}
