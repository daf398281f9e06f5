// Leaning, crouching and turning: the stance the move controllers leave a character in, and the turns the
// firing tick carries out.
#include <cmath>

#include "combat/Character.h"
#include "combat/Statistics.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/GameRecording.h"

void Character::startLeaning(GridCell* cell) {
    // Makes the next visibleCellsNeedRecalculating return true even if neither the cell nor the
    // facing has changed.
    sight.observedDoorChange = true;
    if (!cell) {
        stopLeaning();
        return;
    }
    sight.cellLeaningInto = cell;
    body.isLeaning = true;
    // stopLeaning puts this facing back, so turns made during the lean are undone when it ends.
    sight.directionWhenStartedLeaning = sight.directionOfView;
}

void Character::startCrouchLeaning(GridCell* cell) {
    sight.observedDoorChange = true;
    if (!cell) {
        sight.cellLeaningInto = nullptr;
        // The facing is restored only if a crouch lean was under way; otherwise the saved
        // direction could be left over from an earlier lean.
        if (body.isCrouchLeaning) {
            body.isCrouchLeaning = false;
            sight.directionOfView = sight.directionWhenStartedLeaning;
        }
        return;
    }
    sight.cellLeaningInto = cell;
    body.isCrouchLeaning = true;
    sight.directionWhenStartedLeaning = sight.directionOfView;
}

bool Character::CheckCrouching(const std::vector<GridCell*>& adjacCells) {
    for (GridCell* cell : adjacCells)
        if (cell && cell->isHalfCover()) return true;
    return false;
}

// Tries a standing lean first, then a crouch, then a lean from the crouch. A character off the
// grid keeps his stance.
void Character::setCrouchingState() {
    GridCell* own = MyGridCell();
    if (!own) return;
    std::vector<GridCell*> adjacent = adjacentCells();
    bool leansLeft = false;
    GridCell* lean = own->cellLeaningIntoForCover(sight.directionOfView, leansLeft);
    body.isCrouchLeaning = false;
    sight.observedDoorChange = true;
    // A suppressed lean cell rules out both leans: the standing one here, and the crouching one by
    // the test of lean further down.
    if (lean && !lean->isSuppressed()) {
        sight.cellLeaningInto = lean;
        body.isLeaning = true;
        sight.directionWhenStartedLeaning = sight.directionOfView;
        body.isLeaningLeft = leansLeft;
        return;
    }
    // This may turn directionOfView back to its value before the lean, so the low cover lookup
    // below can use another facing than the lookup above.
    stopLeaning();
    body.isCrouching = CheckCrouching(adjacent);
    if (lean || !body.isCrouching) return;
    if (GridCell* low = own->cellLeaningIntoForCoverCrouching(sight.directionOfView, leansLeft)) {
        sight.cellLeaningInto = low;
        body.isLeaningLeft = leansLeft;
        sight.directionWhenStartedLeaning = sight.directionOfView;
        body.isCrouchLeaning = true;
    }
}

void Character::startRotatingToFaceCell(GridCell& cell, bool waitToRotate) {
    if (aim.rotatingToFaceGuy) return;
    GridCell* own = MyGridCell();
    if (!own) return;
    // Set before the turn starts, because seesOrIsFacingTarget compares this cell with the
    // target's.
    aim.cellRotatingToFace = &cell;
    startRotatingToFaceAngle(own->angleToFaceCell(cell), waitToRotate);
}

void Character::startRotatingToFaceAngle(float angle, bool waitToRotate) {
    // A turn in progress is never replaced; new requests are dropped until rotatingToFaceGuy is
    // cleared.
    if (aim.rotatingToFaceGuy) return;
    aim.angleToFace = angle;
    aim.angleWasFacing = sight.directionOfView;
    aim.rotatingToFaceGuy = true;
    aim.timeStartedRotating = GameRecording::VirtualTotalTime();
    float off = std::fabs(angle - sight.directionOfView);
    // Takes the shorter way round: from 350 to 10 the difference is 340, which becomes 20. This
    // holds for angles less than a full turn apart.
    if (off > 180) off = 360 - off;
    float reaction = float(ModifiedReaction());
    aim.timeToCompleteRotate = Statistics::reactionTime(reaction, 1, off);
    // With a wait, the reaction delay is stored and the turn is marked as not yet started; the
    // turning time is the same either way.
    if (waitToRotate) {
        aim.timeWaitingToStartRotating = Statistics::TimeToReactToShot(reaction);
        aim.startedRotating = false;
    } else {
        aim.startedRotating = true;
    }
}

bool Character::checkHasFudgedHalfCover(const GridCell& shooterCell) const {
    GridCell* own = MyGridCell();
    return own && own->checkHasFudgedHalfCover(shooterCell);
}
