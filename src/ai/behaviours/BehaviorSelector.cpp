#include "ai/behaviours/BehaviorSelector.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "combat/CharacterAI.h"
#include "engine/core/Assert.h"

CharacterAI* BehaviorSelector::selectAI() {
    STACKUP_ASSERT(enemy, "a behaviour list has its owner");
    // A clone shares its original's summary until it makes its own.
    if (!enemy->behaviorKnowledge || enemy->behaviorKnowledge->character != enemy)
        enemy->behaviorKnowledge = std::make_shared<BehaviorKnowledge>(*enemy);
    enemy->behaviorKnowledge->refreshKnowledge();
    for (const std::unique_ptr<Behavior>& b : behaviors) {
        if (!b->areConditionsMet()) continue;
        // A search inside aiToApply may claim a cell even when it then answers none; that stays.
        if (std::unique_ptr<CharacterAI> ai = b->aiToApply()) return &enemy->assignController(std::move(ai));
    }
    return nullptr;
}
