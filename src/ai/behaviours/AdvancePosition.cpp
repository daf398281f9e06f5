/*
 * Sends a sufficiently healthy enemy whose support at least matches its engaged soldiers forward
 * to cover, asking for half-cover cells only when no full-cover cell is found.
 */
#include "ai/behaviours/AdvancePosition.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"

bool AdvancePosition::areConditionsMet() {
    return character->life.health >= healthTooLowThreshold &&
           BehaviorMoves::supportCount(*character) >= BehaviorMoves::engagedCount(*character);
}

std::unique_ptr<CharacterAI> AdvancePosition::aiToApply() {
    std::vector<CharacterPlacement> found =
        EnemyPlaceFinder::fullCoverAdvanceWithinRange(*character, maxDistToCover);
    if (found.empty()) found = EnemyPlaceFinder::halfCoverAdvanceWithinRange(*character, maxDistToCover);
    std::shared_ptr<CharacterPlacementPath> path;
    // The result points into found, so that vector must stay unchanged until moveTo has read it.
    const CharacterPlacement* to = BehaviorMoves::shortestPath(*character, found, path);
    return to ? BehaviorMoves::moveTo(*character, *to, path) : nullptr;
}
