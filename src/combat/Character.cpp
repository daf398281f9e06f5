#include "combat/Character.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"

GridCell* Character::MyGridCell() const {
    GridManager* manager = GridManager::current();
    return manager && manager->hasGrid() ? manager->getCell(gridX, gridZ) : nullptr;
}

void Character::onNewCell(GridCell& cell) {
    if (cell.isDoor() && cell.myDoorState != GridCell::doorState::Open &&
        cell.myDoorState != GridCell::doorState::Broken)
        cell.openDoor(LineHelper::isSecondaryDoorDirection(directionOfMove), 5, this);
}

bool Character::cannotMove() const {
    if (inabilityToMove > 0) return true;
    GridCell* cell = MyGridCell();
    return cell && cell->isSuppressed() && cell->isSuppressedThroughCover();
}

bool Character::canSeeTargetCell(GridCell& target) {
    GridCell* origin = MyGridCell();
    if (!origin) return false;
    if (isLeaning) {
        if (!cellLeaningInto) {
            cellLeaningInto = origin->cellLeaningIntoForCover(directionOfView, isLeaningLeft);
            if (!cellLeaningInto && isCrouching)
                cellLeaningInto = origin->cellLeaningIntoForCoverCrouching(directionOfView, isLeaningLeft);
        }
        if (cellLeaningInto) {
            origin = cellLeaningInto;
        } else {
            isLeaning = false;
            isCrouchLeaning = false;
        }
    }
    auto* enemy = dynamic_cast<EnemyCharacter*>(this);
    bool seesVisibleList = enemy && enemy->isMarksman;
    if (!seesVisibleList) {
        if (GridCell::LinearDistanceBetweenCells(*origin, target) < 1.5f) return true;
        if (isPlayer() && !rotatingToFaceGuy && cellRotatingToFace == &target) return true;
    }
    return std::find(visibleCells.begin(), visibleCells.end(), &target) != visibleCells.end();
}

engine::Vector3 Character::virtualBodyPosition() const {
    if (engine::Object* body = virtuaMan.get()) return body->transform().position();
    return gameObject() ? gameObject()->transform().position() : engine::Vector3{};
}

void Character::leaveCell() {
    if (GridCell* cell = MyGridCell()) {
        auto& list = cell->occupants;
        auto it = std::find(list.begin(), list.end(), this);
        if (it != list.end()) list.erase(it);
    }
}

void Character::setupGridCoordinates() {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return;
    leaveCell();
    engine::Vector3 body = virtualBodyPosition();
    engine::Vector3 first = manager->grid().firstCellPosition;
    gridX = engine::Mathf::RoundToInt(body.x - first.x);
    gridZ = engine::Mathf::RoundToInt(body.z - first.z);
    if (GridCell* cell = MyGridCell()) {
        // A character stands on one cell at a time; listed twice, it would stay behind when it leaves.
        STACKUP_ASSERT(
            std::find(cell->occupants.begin(), cell->occupants.end(), this) == cell->occupants.end(),
            "a character joins cell " + cell->ToString() + " where it is already listed");
        cell->occupants.push_back(this);
    }
}

void Character::placeOnCell(GridCell& cell) {
    engine::Vector3 point = cell.position();
    point.y = -0.5f;
    if (engine::Object* body = virtuaMan.get())
        body->transform().setPosition(point);
    else if (gameObject())
        gameObject()->transform().setPosition(point);
    setupGridCoordinates();
}

void Character::OnDestroy() {
    leaveCell();
}
