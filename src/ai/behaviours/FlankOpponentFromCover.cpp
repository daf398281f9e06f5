/*
 * Moves to the covered flanking placement that shortestPath picks, along the path it was handed,
 * or yields null when it picks none. Unlike FlankOpponent, it does not look at how many soldiers
 * see the cell.
 */
#include "ai/behaviours/FlankOpponentFromCover.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"

std::unique_ptr<CharacterAI> FlankOpponentFromCover::aiToApply() {
    const std::vector<CharacterPlacement> found =
        EnemyPlaceFinder::flankingWithCoverWithinRange(*character, maxDistToFlank);
    std::shared_ptr<CharacterPlacementPath> path;
    const CharacterPlacement* to = BehaviorMoves::shortestPath(*character, found, path);
    return to ? BehaviorMoves::moveTo(*character, *to, path) : nullptr;
}
