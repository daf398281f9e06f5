/*
 * Runs a single grenade throw by sequencing steps inherited from GrenadeThrowerAI. beginRound
 * records the throw, counts the use and opens the door; each tick then turns, releases when due,
 * gives back the ability to fire and finally sets off the blast. Both methods test the grenade and
 * the target cell, so a failed start stays idle.
 */
#include "ai/controllers/ThrowGrenadeAI.h"

#include "combat/Character.h"
#include "combat/equipment/Grenade.h"
#include "engine/log/Log.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"

ThrowGrenadeAI::ThrowGrenadeAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen,
                               GridCell* cellLeaningInto, float angleToRotateTo)
    : GrenadeThrowerAI(dude, targetCell, doorToOpen, cellLeaningInto, angleToRotateTo, !dude.isEnemy()) {}

// Delegates to the other constructor, so the two set up the throw identically.
ThrowGrenadeAI::ThrowGrenadeAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen,
                               GridCell* cellLeaningInto, float angleToRotateTo, bool isFlash_)
    : ThrowGrenadeAI(dude, targetCell, doorToOpen, cellLeaningInto, angleToRotateTo) {
    isFlash = isFlash_;
}

void ThrowGrenadeAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    if (!myGrenade || !targetCell) {
        // Nothing to throw: the character stands and may fire as usual.
        engine::Log::Warning(c->gameObject()->name() + " has no grenade or no target to throw at");
        GameManager::NoteOrderNotCarriedOut(*c);
        // Returns before the base beginRound and before countUse: no grenade is counted as used.
        ableToShoot = true;
        return;
    }
    throwEvent = recordThrow(myGrenade.get(), targetCell, timeToGoOff);
    c->body.isDefusing = false;
    CharacterAI::beginRound();
    countUse(1);
    takeGrenadeAndOpenDoor();
    ableToShoot = false;
}

void ThrowGrenadeAI::nextFrameTick() {
    if (!myGrenade || !targetCell) return;
    turnToward(angleRotatingTo);
    releaseWhenDue();
    // Firing resumes before the 2.15 s fuse ends, while the grenade is still live.
    if (GameRecording::currRoundTime >= 2.f) ableToShoot = true;
    if (fuseBurntDown()) explode();
}

void ThrowGrenadeAI::explode() {
    recordAnimationReset();
    // Closes the action before the blast is resolved.
    takingAction = false;
    actsWhileDead = false;
    blast();
}
