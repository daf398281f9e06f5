/*
 * Runs two overlapping throws from one controller, keeping a second set of grenade, target, event
 * and fuse beside the inherited set. beginRound records both throws at once, the second as a
 * held-back event; nextFrameTick turns and releases for the first until 2 s, then for the second,
 * while both fuses count down in parallel. The inherited blast works on the current grenade, so
 * the second set is copied over the first just before the second explosion.
 */
#include "ai/controllers/ThrowTwoGrenadesAI.h"

#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventThrowGrenade.h"

namespace {

// Cells from the thrower to a target; the event's throw animation depends on it.
float distanceFrom(const Character& thrower, const GridCell& target) {
    const GridCell* own = thrower.MyGridCell();
    return own ? GridCell::LinearDistanceBetweenCells(*own, target) : 0.f;
}

}  // namespace

// The second grenade is cloned from the first. Without a first grenade there is no clone, and
// beginRound refuses the whole order. The second throw starts from its lean cell or, if that is
// null, from the thrower's own cell.
ThrowTwoGrenadesAI::ThrowTwoGrenadesAI(Character& dude, const std::array<GridCell*, 2>& targetCells,
                                       const std::array<GridCell*, 2>& doorsToOpen,
                                       const std::array<GridCell*, 2>& cellsLeaningInto,
                                       const std::array<float, 2>& anglesToRotateTo, bool isFlash_)
    : GrenadeThrowerAI(dude, targetCells[0], doorsToOpen[0], cellsLeaningInto[0], anglesToRotateTo[0], true),
      isFlash(isFlash_),
      targetCell2(targetCells[1]),
      doorToOpen2(doorsToOpen[1]),
      cellLeaningInto2(cellsLeaningInto[1]),
      angleRotatingTo2(anglesToRotateTo[1]) {
    rules.patchInnerDamage = false;
    if (Grenade* first = myGrenade.get(); first && first->gameObject()) {
        engine::Object* copy = engine::Object::Instantiate(*first->gameObject());
        myGrenade2 = copy ? copy->GetComponent<Grenade>() : nullptr;
    }
    if (GridCell* start = cellLeaningInto2 ? cellLeaningInto2 : dude.MyGridCell())
        startPos2 = start->position();
    if (targetCell2) endPos2 = targetCell2->position();
}

void ThrowTwoGrenadesAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    // All four are needed: with one target missing, not even the first grenade is thrown, and the
    // soldier may fire instead.
    if (!myGrenade || !myGrenade2 || !targetCell || !targetCell2) {
        engine::Log::Warning(c->gameObject()->name() + " has no grenade or not two targets to throw at");
        GameManager::NoteOrderNotCarriedOut(*c);
        ableToShoot = true;
        return;
    }
    if (auto* pc = dynamic_cast<PlayerCharacter*>(c)) ++pc->specialActionsPerformed;
    c->body.isDefusing = false;
    throwEvent = recordThrow(myGrenade.get(), targetCell, timeToGoOff);
    if (throwEvent) {
        throwEvent->releaseTime = 1;
        throwEvent->distanceToTarget = distanceFrom(*c, *targetCell);
    }
    throwEvent2 = recordThrow(myGrenade2.get(), targetCell2, timeToGoOff2);
    if (throwEvent2) {
        // Parks the event 1000 frames later, so playback does not start it before nextFrameTick
        // gives it a real start frame.
        throwEvent2->startFrame += kHeldBackFrames;
        throwEvent2->releaseTime = 3;
        throwEvent2->distanceToTarget = distanceFrom(*c, *targetCell2);
    }
    CharacterAI::beginRound();
    // Both are counted now, even if the thrower dies before releasing the second.
    countUse(2);
    takeGrenadeAndOpenDoor();
    ableToShoot = false;
}

// Called only while the thrower lives. If he dies before 2.925 s, grenadeSpawned2 stays false and
// the second fuse runs out without a blast.
void ThrowTwoGrenadesAI::releaseSecondWhenDue() {
    if (grenadeSpawned2 || GameRecording::currRoundTime < kSecondRelease) return;
    actsWhileDead = true;
    grenadeSpawned2 = true;
    if (throwEvent2) throwEvent2->canActuallyThrowGrenade = true;
}

void ThrowTwoGrenadesAI::nextFrameTick() {
    if (!myGrenade || !myGrenade2 || !targetCell || !targetCell2) return;
    const float now = GameRecording::currRoundTime;
    if (!startedThrowingGrenade2) {
        turnToward(angleRotatingTo);
        releaseWhenDue();
        // The tick that crosses 2 s still belongs to the first throw; turning to the second facing
        // begins on the next one.
        if (now >= kSecondThrowStart) {
            if (throwEvent2) {
                throwEvent2->hasAudio = false;
                throwEvent2->startFrame = GameRecording::currentFrame + 1;
            }
            startedThrowingGrenade2 = true;
        }
    } else if (!throwerDead()) {
        turnToward(angleRotatingTo2);
        releaseSecondWhenDue();
    }

    // Both fuses run from the first tick of the turn, not from the release. Each grenade therefore
    // has 1.225 s between release and blast: 2.15 less 0.925, and 4.15 less 2.925.
    timeToGoOff -= GameRecording::recordingDeltaTime;
    if (timeToGoOff <= 0 && grenadeSpawned && !grenadeWentOff1) {
        explode();
        grenadeWentOff1 = true;
    }
    timeToGoOff2 -= GameRecording::recordingDeltaTime;
    if (timeToGoOff2 <= 0 && grenadeSpawned2 && !grenadeWentOff2) {
        // The blast resolves the current grenade: the second one from now on.
        targetCell = targetCell2;
        // This overwrites the first throw's data, so it must come after the first blast. The first
        // fuse ends 2 s earlier and is tested first, which keeps that order.
        myGrenade = myGrenade2;
        endPos = endPos2;
        explode();
        // Done once, after the second blast; explode leaves the animation alone here.
        recordAnimationReset();
        grenadeWentOff2 = true;
    }

    // The last argument is the time since release: at 1.425 s it is 0.5. The went-off flag also
    // keeps this call from using myGrenade after it has been replaced by the second one.
    if (grenadeSpawned && !grenadeWentOff1)
        warnEnemies(*myGrenade, *targetCell, startPos, endPos, now - kReleaseTime);
    if (grenadeSpawned2 && !grenadeWentOff2)
        warnEnemies(*myGrenade2, *targetCell2, startPos2, endPos2, now - kSecondRelease);
}
