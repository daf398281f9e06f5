/*
 * Heals the caster by the health he lacks when the round begins, then keeps him from shooting
 * until the round clock reaches healSpeed.
 */
#include "ai/controllers/RegenerationAI.h"

#include <memory>

#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "mission/GameRecording.h"
#include "mission/RecEventMedpackUsed.h"

RegenerationAI::RegenerationAI(PlayerCharacter& caster_) : caster(&caster_) {}

void RegenerationAI::beginRound() {
    PlayerCharacter* c = caster.get();
    if (!c) return;
    CharacterAI::beginRound();
    c->isFinalTacticAvailable = false;
    ++c->specialActionsPerformed;
    healSpeed = Statistics::healSpeed(float(c->ModifiedSpecial()));
    // At 70 of 100 this is 30. At full health it is 0, and the move is still spent and recorded.
    const int32_t amount = c->life.maxHealth - c->life.health;
    c->healDamage(amount);
    GameRecording::AddEvent(std::make_unique<RecEventMedpackUsed>(*c, amount));
    ableToShoot = false;
}

void RegenerationAI::nextFrameTick() {
    if (GameRecording::currRoundTime >= healSpeed && !ableToShoot) ableToShoot = true;
}
