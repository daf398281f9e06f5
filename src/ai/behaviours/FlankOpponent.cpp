/*
 * Gathers flanking placements within maxDistToFlank, drops the widely seen ones and moves to the
 * one shortestPath picks, along the path it was handed.
 */
#include "ai/behaviours/FlankOpponent.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"

std::unique_ptr<CharacterAI> FlankOpponent::aiToApply() {
    std::vector<CharacterPlacement> found = EnemyPlaceFinder::flankingWithinRange(*character, maxDistToFlank);
    // Reads p.cell unchecked, so each placement found must carry a cell.
    std::erase_if(found, [](const CharacterPlacement& p) { return p.cell->numSeenBy > 1; });
    std::shared_ptr<CharacterPlacementPath> path;
    const CharacterPlacement* to = BehaviorMoves::shortestPath(*character, found, path);
    return to ? BehaviorMoves::moveTo(*character, *to, path) : nullptr;
}
