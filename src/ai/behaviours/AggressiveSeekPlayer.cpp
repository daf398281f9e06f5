/*
 * Turns the finder's ideal spot within the enemy's current maximum path distance into a move; a
 * placement without a cell means no controller for this behaviour.
 */
#include "ai/behaviours/AggressiveSeekPlayer.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"

std::unique_ptr<CharacterAI> AggressiveSeekPlayer::aiToApply() {
    const CharacterPlacement to =
        EnemyPlaceFinder::idealSpotWithinRange(*character, character->currentMaxPathDistance());
    return to.cell ? BehaviorMoves::moveTo(*character, to, nullptr, true) : nullptr;
}
