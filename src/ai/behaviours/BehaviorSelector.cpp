#include "ai/behaviours/BehaviorSelector.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/PlaceFinderScratch.h"
#include "combat/CharacterAI.h"
#include "engine/core/Assert.h"

CharacterAI* BehaviorSelector::selectAI(const GameManager& battle) {
    STACKUP_ASSERT(enemy, "a behaviour list has its owner");
    // A clone shares its original's summary until it makes its own.
    if (!enemy->behaviorKnowledge || enemy->behaviorKnowledge->character != enemy)
        enemy->behaviorKnowledge = std::make_shared<BehaviorKnowledge>(*enemy);
    enemy->behaviorKnowledge->refreshKnowledge(battle);
    // One search for the whole choice: trying the behaviours one after another moves no one and leaves the
    // grid's sight as it was (a grenade throw holds doors open only while it looks, away from the place
    // finder), so what the place finder works out for one behaviour holds for the next.
    PlaceFinderScratch::Search search;
    for (const std::unique_ptr<Behavior>& b : behaviors) {
        if (!b->areConditionsMet()) continue;
        // A search inside aiToApply may claim a cell even when it then answers none; that stays.
        if (std::unique_ptr<CharacterAI> ai = b->aiToApply()) return &enemy->assignController(std::move(ai));
    }
    return nullptr;
}
