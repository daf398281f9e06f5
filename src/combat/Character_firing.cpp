/*
 * Steps a character's AI, aim and fire through the ticks of a recorded turn. runFrameTick counts
 * down the gun's delay and advances the AI. shootGun turns the view toward a target over the
 * acquire time and then fires; without a target it carries out a pending turn toward a threat,
 * such as one begun by shotAt. Aim times are measured on the recording's virtual clock.
 */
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
    // The sweep is not quite even: from 0 to 90 degrees, halfway gives 45 but a quarter of the way
    // gives about 21.6.
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Quaternion from = engine::Quaternion::AngleAxis(fromDegrees, up);
    const engine::Quaternion to = engine::Quaternion::AngleAxis(toDegrees, up);
    return engine::Quaternion::Lerp(from, to, t).eulerAngleY();
}

}  // namespace

bool Character::runFrameTick() {
    if (gear.myGun) gear.myGun->timeToNextShot -= GameRecording::recordingDeltaTime;
    if (!orders.myAI) return false;
    if (orders.myAI->takingAction)
        orders.myAI->nextFrameTick();
    else
        orders.myAI->doneNextFrameTick();
    // Read afresh, since the step may have ended the action or cleared the AI.
    return orders.myAI && orders.myAI->takingAction;
}

// Answers true while there is a target being aimed at or fired on, even on ticks without a shot.
bool Character::shootGun() {
    // Suppressive fire is the controller's business.
    if (orders.tacticVariation == TacticVariation::Suppression) return false;
    const GridManager* cells = CellManager();
    GridCell* own = MyGridCellOn(cells);
    // Any one of these drops the target and stops the firing. A pending turn toward a threat also
    // stands still meanwhile, as its wait is counted further down.
    if ((orders.myAI && !orders.myAI->ableToShoot) || status.blindness > 0 || body.isDefusing ||
        (own && own->isSuppressed())) {
        aim.personShootingAt.reset();
        body.isShooting = false;
        return false;
    }
    const float dt = GameRecording::recordingDeltaTime;
    const float now = GameRecording::VirtualTotalTime();
    if (!findSomeoneToShoot()) {
        aim.personShootingAt.reset();
        if (aim.rotatingToFaceGuy) {
            aim.timeWaitingToStartRotating -= dt;
            if (aim.timeWaitingToStartRotating <= 0 && !body.rotateOverride) {
                // The start is stamped once, when the wait has run out; stamping it every tick
                // would keep the elapsed time at 0.
                if (!aim.startedRotating) {
                    aim.timeStartedRotating = now;
                    aim.startedRotating = true;
                }
                aim.timeWaitingToStartRotating = 0;
                const float elapsed = now - aim.timeStartedRotating;
                // Tested before the division below, so a turn of zero length ends at once.
                if (elapsed >= aim.timeToCompleteRotate)
                    aim.rotatingToFaceGuy = false;
                else
                    sight.directionOfView =
                        blendHeading(aim.angleWasFacing, aim.angleToFace, elapsed / aim.timeToCompleteRotate);
            }
        }
    }
    Character* target = aim.personShootingAt.get();
    GridCell* targetCell = target ? target->MyGridCellOn(cells) : nullptr;
    if (!target || !own || !targetCell) {
        body.isStandingOverride = false;
        body.isShooting = false;
        return false;
    }

    // Decided anew each tick: a crouching character, or any enemy, stands up when the shot has to
    // pass through three-quarters cover.
    body.isStandingOverride =
        (body.isCrouching || isEnemy()) && shotThroughThreeQuartersCoverTo(*own, *targetCell);

    if (aim.isFirstShot && hasntFirstShotted(*target)) {
        if (gear.myGun) gear.myGun->timeToNextShot = 0;
        // Against a target aiming back, fire one tick before it would.
        if (target->aim.personShootingAt.get() == this) {
            // Example with ticks of 0.05: the target acquired at 10.0 and needs 0.5, so it fires
            // at 10.5. This character acquired at 10.2 and needs 0.6, which would be 10.8; his
            // acquire time is cut to 0.25 and he fires at 10.45. The time is only ever shortened.
            float t = target->aim.timeAcquired + target->aim.acquireTime;
            // The target has finished aiming, so its next shot depends on its gun's remaining
            // delay instead.
            if (t < now && target->gear.myGun) t = now + target->gear.myGun->timeToNextShot;
            if (t - dt < aim.timeAcquired + aim.acquireTime) aim.acquireTime = t - dt - aim.timeAcquired;
        }
    }
    aim.rotatingToFaceGuy = false;

    // Still aiming: the view sweeps from the heading at acquisition to the target. The test also
    // keeps the divisor above zero.
    if (now - aim.timeAcquired < aim.acquireTime) {
        if (!body.rotateOverride)
            sight.directionOfView = blendHeading(aim.angleWhenAcquired, own->angleToFaceCell(*targetCell),
                                                 (now - aim.timeAcquired) / aim.acquireTime);
        return true;
    }

    body.isShooting = true;
    aim.timeSinceAcquired += dt;
    if (!body.rotateOverride) sight.directionOfView = own->angleToFaceCell(*targetCell);
    // A marksman fires single shots at his own interval. Resetting timeSinceAcquired makes it
    // count from the last shot, and isShooting stays false throughout.
    if (isEnemyMarksman()) {
        auto* marksman = static_cast<EnemyCharacter*>(this);
        body.isShooting = false;
        if (aim.timeSinceAcquired >= marksman->timeToTakeMarksmanShot) {
            if (gear.myGun) gear.myGun->fireAtTarget(*target);
            aim.timeSinceAcquired = 0;
        }
    } else if (gear.myGun) {
        gear.myGun->fireAtTarget(*target);
        if (aim.isFirstShot && hasntFirstShotted(*target)) firstShotAt(*target);
    }
    return true;
}

// Keeps the last answer, as shootGun asks every tick. It holds while both cells and the grid's
// count of sight changes are the same; a change of sight anywhere makes it ask again.
bool Character::shotThroughThreeQuartersCoverTo(const GridCell& own, const GridCell& target) {
    CoverAnswer& kept = coverToTarget_;
    const uint64_t changes = GridCell::sightChanges();
    if (kept.from != &own || kept.to != &target || kept.sightChanges != changes)
        kept = {&own, &target, changes, LineHelper::shotThroughThreeQuartersCover(own, target)};
    return kept.throughCover;
}

// Being shot at turns a living character toward the shooter, unless he already has a target or the
// shooter's cell is beyond his vision distance.
void Character::shotAt(Character& shooter) {
    if (!isAlive() || aim.personShootingAt) return;
    GridCell* own = MyGridCell();
    GridCell* from = shooter.MyGridCell();
    if (own && from && GridCell::LinearDistanceBetweenCells(*own, *from) <= sight.maxVisionDistance)
        startRotatingToFaceGuy(shooter, true);
}
