/*
 * Looks for a holding spot inside myRoom, and gives no controller when the summary is absent, the
 * enemy has no known room, or the finder returns no position.
 */
#include "ai/behaviours/AlertedHoldTacticalPosition.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"

std::unique_ptr<CharacterAI> AlertedHoldTacticalPosition::aiToApply() {
    BehaviorKnowledge* k = character->behaviorKnowledge.get();
    if (!k || !k->myRoom) return nullptr;
    const std::optional<CharacterPlacement> to =
        EnemyPlaceFinder::findIdealTacticalPosition(*character, *k->myRoom, k->doorsOfInterest);
    return to ? BehaviorMoves::moveTo(*character, *to, nullptr, true) : nullptr;
}
