/*
 * Gives the soldier a self-healing controller as soon as the order is confirmed, with no tool or
 * target to check, and schedules an action tag when it executes.
 */
#include "ai/orders/Regeneration.h"

#include <memory>

#include "ai/ActionTags.h"
#include "ai/controllers/RegenerationAI.h"
#include "combat/PlayerCharacter.h"

Regeneration::Regeneration(PlayerCharacter& person) : Tactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::Regeneration;
}

// The audio flag is ignored.
void Regeneration::confirm(bool /*confirmAudio*/) {
    assignAI();
}

void Regeneration::assignAI() {
    if (PlayerCharacter* p = person()) p->assignController(std::make_unique<RegenerationAI>(*p));
}

void Regeneration::execute() {
    ActionTags::Schedule(ActionTags::kSpecialAction);
}
