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
    // Only the nearest hidden cell is taken. While rating a facing draws no random number, working out
    // the facing of that cell alone gives the same move as facing every hidden cell first.
    const EnemyCharacter::Personality* p = character->personality.get();
    if (p && p->angleFuzzinessWeight <= 0) {
        GridCell* to = BehaviorMoves::nearest(
            *character, EnemyPlaceFinder::hiddenWithinRange(*character, maxDistToGetOutOfSight));
        if (!to) return nullptr;
        return BehaviorMoves::moveTo(
            *character,
            CharacterPlacement(to, EnemyPlaceFinder::bestWayToLookFromCell(*character, *to, true)));
    }
    const std::vector<CharacterPlacement> found =
        EnemyPlaceFinder::outOfSightWithinRange(*character, maxDistToGetOutOfSight);
    const CharacterPlacement* to = BehaviorMoves::nearest(*character, found);
    return to ? BehaviorMoves::moveTo(*character, *to) : nullptr;
}
