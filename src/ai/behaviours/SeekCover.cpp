#include "ai/behaviours/SeekCover.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"

std::unique_ptr<CharacterAI> SeekCover::aiToApply() {
    std::vector<CharacterPlacement> found =
        EnemyPlaceFinder::fullCoverWithinRange(*character, maxDistToCover);
    if (found.empty()) found = EnemyPlaceFinder::halfCoverWithinRange(*character, maxDistToCover);
    // Already in cover (a later candidate is its own cell): nothing to seek, let the next behaviour decide.
    for (size_t i = 1; i < found.size(); ++i)
        if (found[i].cell == character->MyGridCell()) return nullptr;
    const CharacterPlacement* to = BehaviorMoves::nearest(*character, found);
    return to ? BehaviorMoves::moveTo(*character, *to) : nullptr;
}
