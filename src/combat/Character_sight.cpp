// What a character sees and where it looks: cells and characters in sight, cells it could see by turning
// or by leaning the other way, the view-cone test, and the start of a lean's end and of a turn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "combat/Character.h"
#include "combat/CharacterAI.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"

GridCell* Character::leanSightOrigin(GridCell& own) {
    if (!sight.cellLeaningInto) {
        sight.cellLeaningInto = own.cellLeaningIntoForCover(sight.directionOfView, body.isLeaningLeft);
        if (!sight.cellLeaningInto && body.isCrouching)
            sight.cellLeaningInto =
                own.cellLeaningIntoForCoverCrouching(sight.directionOfView, body.isLeaningLeft);
    }
    if (sight.cellLeaningInto) return sight.cellLeaningInto;
    stopLeaning();
    return &own;
}

bool Character::SightRound::canSeeLeaning(Character& guy) {
    GridCell* own = cellOf(guy);
    if (own && sees(*own)) {
        viewer_.aim.isTargetInCover = false;
        return true;
    }
    if (guy.sight.cellLeaningInto && sees(*guy.sight.cellLeaningInto)) {
        viewer_.aim.isTargetInCover = true;
        return true;
    }
    return false;
}

bool Character::couldSeeTargetCellByTurning(GridCell& target) {
    GridCell* own = MyGridCell();
    if (!own || GridCell::LinearDistanceBetweenCells(*own, target) > sight.maxVisionDistance) return false;
    GridCell* origin = body.isLeaning && sight.cellLeaningInto ? sight.cellLeaningInto : own;
    return isAngleOutOfView(origin->angleToFaceCell(target), sight.directionOfView,
                            float(sight.angleOfView)) &&
           !LineHelper::shotBlocked(*origin, target);
}

bool Character::couldSeeTargetCellByTurningChangeLean(GridCell& target) {
    GridCell* own = MyGridCell();
    if (!own || GridCell::LinearDistanceBetweenCells(*own, target) > sight.maxVisionDistance) return false;
    bool leansLeft = false;  // the side the other lean would take; the character's own flag stays
    GridCell* lean = own->cellLeaningIntoForCover(own->angleToFaceCell(target), leansLeft);
    return !LineHelper::shotBlocked(lean ? *lean : *own, target);
}

float Character::WrapFacing(float degrees) {
    // Most angles are on the circle already, and Repeat gives them back unchanged (zero, whose sign Repeat
    // may change, takes the long way).
    if (degrees > 0.0f && degrees < 360.0f) return degrees;
    const float wrapped = engine::Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

bool Character::isAngleOutOfView(float testedAngle, float directOfView, float customAngleOfView) {
    // Both angles are folded onto the circle whatever their turns: one +360 is not enough for a facing
    // that has turned several times round.
    directOfView = WrapFacing(directOfView);
    testedAngle = WrapFacing(testedAngle);
    float high = directOfView + customAngleOfView;
    if (!(high >= 0.0f && high < 360.0f)) high = std::fmod(high, 360.0f);  // fmod leaves those as they are
    float low = directOfView - customAngleOfView;
    if (low < 0) low += 360;
    if (low > high) return high < testedAngle && testedAngle < low;
    return testedAngle < low || testedAngle > high;
}

bool Character::isAngleOutOfView(float angle) const {
    return isAngleOutOfView(angle, sight.directionOfView, float(sight.angleOfView));
}

void Character::stopLeaning() {
    sight.observedDoorChange = true;
    sight.cellLeaningInto = nullptr;
    if (body.isLeaning) {
        body.isLeaning = false;
        sight.directionOfView = sight.directionWhenStartedLeaning;
    }
}

bool Character::visibleCellsNeedRecalculating() {
    GridCell* own = MyGridCell();
    if (sight.observedDoorChange) {
        sight.observedDoorChange = false;
    } else if (own && own == sight.cellLastRecalculatedAt) {
        if (!(std::fabs(sight.directionOfView - sight.lastDirectionOfView) > 1.0f)) return false;
        sight.lastDirectionOfView = sight.directionOfView;
        return true;
    }
    sight.cellLastRecalculatedAt = own;
    sight.lastDirectionOfView = sight.directionOfView;
    return true;
}

bool Character::seesOrIsFacingTarget(Character& target) {
    GridCell* theirs = target.MyGridCell();
    if (theirs && canSeeTargetCell(*theirs)) return true;
    if (target.body.isLeaning && target.sight.cellLeaningInto &&
        canSeeTargetCell(*target.sight.cellLeaningInto))
        return true;
    if (aim.rotatingToFaceGuy) return false;
    return theirs && aim.cellRotatingToFace == theirs;
}

void Character::startRotatingToFaceGuy(Character& guy, bool waitToRotate) {
    if (body.isDefusing || (orders.myAI && !orders.myAI->ableToShoot) || aim.rotatingToFaceGuy) return;
    GridCell* cell =
        guy.body.isLeaning && guy.sight.cellLeaningInto ? guy.sight.cellLeaningInto : guy.MyGridCell();
    if (!cell) return;
    aim.cellRotatingToFace = cell;
    startRotatingToFaceCell(*cell, waitToRotate);
}

float Character::distanceFromCell(const GridCell& cell) const {
    GridCell* own = MyGridCell();
    return own ? GridCell::LinearDistanceBetweenCells(*own, cell) : std::numeric_limits<float>::infinity();
}

float Character::distanceFromCharacter(const Character& guy) const {
    GridCell* theirs = guy.MyGridCell();
    return theirs ? distanceFromCell(*theirs) : std::numeric_limits<float>::infinity();
}
