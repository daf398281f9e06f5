// Leaning, crouching and turning: the stance the move controllers leave a character in, and the turns the
// firing tick carries out.
#include <cmath>

#include "combat/Character.h"
#include "combat/Statistics.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/GameRecording.h"

void Character::startLeaning(GridCell* cell) {
    observedDoorChange = true;
    if (!cell) {
        stopLeaning();
        return;
    }
    cellLeaningInto = cell;
    isLeaning = true;
    directionWhenStartedLeaning = directionOfView;
}

void Character::startCrouchLeaning(GridCell* cell) {
    observedDoorChange = true;
    if (!cell) {
        cellLeaningInto = nullptr;
        if (isCrouchLeaning) {
            isCrouchLeaning = false;
            directionOfView = directionWhenStartedLeaning;
        }
        return;
    }
    cellLeaningInto = cell;
    isCrouchLeaning = true;
    directionWhenStartedLeaning = directionOfView;
}

bool Character::CheckCrouching(const std::vector<GridCell*>& adjacCells) {
    for (GridCell* cell : adjacCells)
        if (cell && cell->isHalfCover()) return true;
    return false;
}

void Character::setCrouchingState() {
    GridCell* own = MyGridCell();
    if (!own) return;
    std::vector<GridCell*> adjacent = adjacentCells();
    bool leansLeft = false;
    GridCell* lean = own->cellLeaningIntoForCover(directionOfView, leansLeft);
    isCrouchLeaning = false;
    observedDoorChange = true;
    if (lean && !lean->isSuppressed()) {
        cellLeaningInto = lean;
        isLeaning = true;
        directionWhenStartedLeaning = directionOfView;
        isLeaningLeft = leansLeft;
        return;
    }
    stopLeaning();
    isCrouching = CheckCrouching(adjacent);
    if (lean || !isCrouching) return;
    if (GridCell* low = own->cellLeaningIntoForCoverCrouching(directionOfView, leansLeft)) {
        cellLeaningInto = low;
        isLeaningLeft = leansLeft;
        directionWhenStartedLeaning = directionOfView;
        isCrouchLeaning = true;
    }
}

void Character::startRotatingToFaceCell(GridCell& cell, bool waitToRotate) {
    if (rotatingToFaceGuy) return;
    GridCell* own = MyGridCell();
    if (!own) return;
    cellRotatingToFace = &cell;
    startRotatingToFaceAngle(own->angleToFaceCell(cell), waitToRotate);
}

void Character::startRotatingToFaceAngle(float angle, bool waitToRotate) {
    if (rotatingToFaceGuy) return;
    angleToFace = angle;
    angleWasFacing = directionOfView;
    rotatingToFaceGuy = true;
    timeStartedRotating = GameRecording::VirtualTotalTime();
    float off = std::fabs(angle - directionOfView);
    if (off > 180) off = 360 - off;
    float reaction = float(ModifiedReaction());
    timeToCompleteRotate = Statistics::reactionTime(reaction, 1, off);
    if (waitToRotate) {
        timeWaitingToStartRotating = Statistics::TimeToReactToShot(reaction);
        startedRotating = false;
    } else {
        startedRotating = true;
    }
}

bool Character::checkHasFudgedHalfCover(const GridCell& shooterCell) const {
    GridCell* own = MyGridCell();
    return own && own->checkHasFudgedHalfCover(shooterCell);
}
