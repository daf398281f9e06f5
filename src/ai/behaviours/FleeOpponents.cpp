#include "ai/behaviours/FleeOpponents.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"

bool FleeOpponents::areConditionsMet() {
    return BehaviorMoves::engagedCount(*character) >= BehaviorMoves::supportCount(*character);
}

std::unique_ptr<CharacterAI> FleeOpponents::aiToApply() {
    const std::vector<CharacterPlacement> found =
        EnemyPlaceFinder::outOfSightWithinRange(*character, maxDistToGetOutOfSight);
    const CharacterPlacement* to = BehaviorMoves::nearest(*character, found);
    return to ? BehaviorMoves::moveTo(*character, *to) : nullptr;
}
