/*
 * Collects the tactical positions of the enemy's room that it may enter and that are hidden from
 * the opposing cells, then moves to the nearest, taking the facing stored with the position.
 * Yields null when the enemy has no room or nothing is picked.
 */
#include "ai/behaviours/FromCombatMoveToTacticalPosition.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/TacticalPosition.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/Room.h"

std::unique_ptr<CharacterAI> FromCombatMoveToTacticalPosition::aiToApply() {
    GridCell* own = character->MyGridCell();
    Room* room = own ? own->MyRoom() : nullptr;
    if (!room || room->tacticalPositions.empty()) return nullptr;
    // Used when the enemy has no behaviorKnowledge. all_of holds on an empty list, so each allowed
    // position then counts as hidden.
    static const std::vector<GridCell*> kNone;
    const std::vector<GridCell*>& opposing =
        character->behaviorKnowledge ? character->behaviorKnowledge->opposingCells : kNone;
    std::vector<CharacterPlacement> found;
    for (const engine::Ref<TacticalPosition>& ref : room->tacticalPositions) {
        TacticalPosition* tp = ref.get();
        GridCell* cell = tp ? tp->cell() : nullptr;
        if (!cell || !character->allowedToGoToCell(*cell)) continue;
        // A single open line rejects the position. The opposing cells are dereferenced, so none
        // may be null.
        const bool hidden = std::all_of(opposing.begin(), opposing.end(),
                                        [&](GridCell* o) { return LineHelper::shotBlocked(*o, *cell); });
        if (hidden) found.emplace_back(cell, tp->directionToFace);
    }
    const CharacterPlacement* to = BehaviorMoves::nearest(*character, found);
    return to ? BehaviorMoves::moveTo(*character, *to) : nullptr;
}
