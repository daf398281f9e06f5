#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "combat/CharacterAI.h"
#include "combat/equipment/Gun.h"
#include "engine/math/Quaternion.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/GameRecording.h"

namespace {

// The heading part way from one facing to another: the normalised blend of the two turns about the
// vertical axis, as the aim and the turn toward a threat sweep the view.
float blendHeading(float fromDegrees, float toDegrees, float t) {
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Quaternion from = engine::Quaternion::AngleAxis(fromDegrees, up);
    const engine::Quaternion to = engine::Quaternion::AngleAxis(toDegrees, up);
    return engine::Quaternion::Lerp(from, to, t).eulerAngleY();
}

}  // namespace

bool Character::runFrameTick() {
    if (myGun) myGun->timeToNextShot -= GameRecording::recordingDeltaTime;
    if (!myAI) return false;
    if (myAI->takingAction)
        myAI->nextFrameTick();
    else
        myAI->doneNextFrameTick();
    return myAI && myAI->takingAction;
}

bool Character::shootGun() {
    // Suppressive fire is the controller's business.
    if (tacticVariation == TacticVariation::Suppression) return false;
    const GridManager* cells = CellManager();
    GridCell* own = MyGridCellOn(cells);
    if ((myAI && !myAI->ableToShoot) || blindness > 0 || isDefusing || (own && own->isSuppressed())) {
        personShootingAt.reset();
        isShooting = false;
        return false;
    }
    const float dt = GameRecording::recordingDeltaTime;
    const float now = GameRecording::VirtualTotalTime();
    if (!findSomeoneToShoot()) {
        personShootingAt.reset();
        if (rotatingToFaceGuy) {
            timeWaitingToStartRotating -= dt;
            if (timeWaitingToStartRotating <= 0 && !rotateOverride) {
                if (!startedRotating) {
                    timeStartedRotating = now;
                    startedRotating = true;
                }
                timeWaitingToStartRotating = 0;
                const float elapsed = now - timeStartedRotating;
                if (elapsed >= timeToCompleteRotate)
                    rotatingToFaceGuy = false;
                else
                    directionOfView =
                        blendHeading(angleWasFacing, angleToFace, elapsed / timeToCompleteRotate);
            }
        }
    }
    Character* target = personShootingAt.get();
    GridCell* targetCell = target ? target->MyGridCellOn(cells) : nullptr;
    if (!target || !own || !targetCell) {
        isStandingOverride = false;
        isShooting = false;
        return false;
    }

    isStandingOverride = (isCrouching || isEnemy()) && shotThroughThreeQuartersCoverTo(*own, *targetCell);

    if (isFirstShot && hasntFirstShotted(*target)) {
        if (myGun) myGun->timeToNextShot = 0;
        // Against a target aiming back, fire one tick before it would.
        if (target->personShootingAt.get() == this) {
            float t = target->timeAcquired + target->acquireTime;
            if (t < now && target->myGun) t = now + target->myGun->timeToNextShot;
            if (t - dt < timeAcquired + acquireTime) acquireTime = t - dt - timeAcquired;
        }
    }
    rotatingToFaceGuy = false;

    if (now - timeAcquired < acquireTime) {
        if (!rotateOverride)
            directionOfView = blendHeading(angleWhenAcquired, own->angleToFaceCell(*targetCell),
                                           (now - timeAcquired) / acquireTime);
        return true;
    }

    isShooting = true;
    timeSinceAcquired += dt;
    if (!rotateOverride) directionOfView = own->angleToFaceCell(*targetCell);
    if (isEnemyMarksman()) {
        auto* marksman = static_cast<EnemyCharacter*>(this);
        isShooting = false;
        if (timeSinceAcquired >= marksman->timeToTakeMarksmanShot) {
            if (myGun) myGun->fireAtTarget(*target);
            timeSinceAcquired = 0;
        }
    } else if (myGun) {
        myGun->fireAtTarget(*target);
        if (isFirstShot && hasntFirstShotted(*target)) firstShotAt(*target);
    }
    return true;
}

bool Character::shotThroughThreeQuartersCoverTo(const GridCell& own, const GridCell& target) {
    CoverAnswer& kept = coverToTarget_;
    const uint64_t changes = GridCell::sightChanges();
    if (kept.from != &own || kept.to != &target || kept.sightChanges != changes)
        kept = {&own, &target, changes, LineHelper::shotThroughThreeQuartersCover(own, target)};
    return kept.throughCover;
}

void Character::shotAt(Character& shooter) {
    if (!isAlive() || personShootingAt) return;
    GridCell* own = MyGridCell();
    GridCell* from = shooter.MyGridCell();
    if (own && from && GridCell::LinearDistanceBetweenCells(*own, *from) <= maxVisionDistance)
        startRotatingToFaceGuy(shooter, true);
}
