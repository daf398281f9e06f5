/*
 * Moves to the nearest full cover in range and considers half cover only when there is no full
 * cover at all, so a distant full cover beats a close half cover.
 */
#include "ai/behaviours/FallBack.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"

// Equal counts are enough.
bool FallBack::areConditionsMet() {
    return BehaviorMoves::engagedCount(*character) >= BehaviorMoves::supportCount(*character);
}

std::unique_ptr<CharacterAI> FallBack::aiToApply() {
    std::vector<CharacterPlacement> found =
        EnemyPlaceFinder::fullCoverFallBackWithinRange(*character, maxDistToCover);
    if (found.empty()) found = EnemyPlaceFinder::halfCoverFallBackWithinRange(*character, maxDistToCover);
    const CharacterPlacement* to = BehaviorMoves::nearest(*character, found);
    return to ? BehaviorMoves::moveTo(*character, *to) : nullptr;
}
