/*
 * Passes ownership of the controller from aiToApply to the enemy; without one, it assigns nothing
 * and returns false.
 */
#include "ai/behaviours/Behavior.h"

#include "ai/EnemyCharacter.h"
#include "combat/CharacterAI.h"

bool Behavior::applyAItoCharacter() {
    std::unique_ptr<CharacterAI> ai = aiToApply();
    if (!ai) return false;
    character->assignController(std::move(ai));
    return true;
}

std::unique_ptr<CharacterAI> Behavior::aiToApply() {
    return nullptr;
}
