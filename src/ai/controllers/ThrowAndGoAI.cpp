#include "ai/controllers/ThrowAndGoAI.h"

#include <utility>

#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/log/Log.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"

ThrowAndGoAI::ThrowAndGoAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen,
                           GridCell* cellLeaningInto, float angleToRotateTo,
                           std::unique_ptr<CharacterAI> moveAI_)
    : GrenadeThrowerAI(dude, targetCell, doorToOpen, cellLeaningInto, angleToRotateTo, true),
      moveAI(std::move(moveAI_)) {
    rules = BlastRules{false, false, false};
    // The soldier ends the turn where the move takes him.
    if (moveAI) endPlace = moveAI->endPlace;
}

void ThrowAndGoAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    c->body.isDefusing = false;
    if (auto* pc = dynamic_cast<PlayerCharacter*>(c)) ++pc->specialActionsPerformed;
    if (myGrenade && targetCell) {
        throwEvent = recordThrow(myGrenade.get(), targetCell, timeToGoOff);
    } else {
        // Nothing to throw: only the move is left.
        engine::Log::Warning(c->gameObject()->name() + " has no grenade or no target to throw at");
        GameManager::NoteOrderNotCarriedOut(*c);
        hasExploded = true;
    }
    CharacterAI::beginRound();
    if (!hasExploded) {
        countUse(1);
        takeGrenadeAndOpenDoor();
    }
    ableToShoot = false;
}

void ThrowAndGoAI::nextFrameTick() {
    if (!ableToShoot) turnToward(angleRotatingTo);
    if (!hasExploded) releaseWhenDue();
    if (moveAI && ableToShoot && !throwerDead()) moveAI->nextFrameTick();
    // The move's first tick is the next one; the grenade goes off only after this, and a throw without a
    // grenade moves at the same time.
    if (!ableToShoot && GameRecording::currRoundTime >= kMoveStart) {
        ableToShoot = true;
        if (moveAI) moveAI->beginRound();
    }
    if (!hasExploded && fuseBurntDown()) explode();
}

void ThrowAndGoAI::explode() {
    recordAnimationReset();
    hasExploded = true;
    actsWhileDead = false;
    blast();
}
