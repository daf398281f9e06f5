/*
 * Heads for a tactical position in the first room that the enemy's knowledge summary offers, so it
 * depends on that summary having been refreshed.
 */
#include "ai/behaviours/AlertedFleeRoom.h"

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/BehaviorMoves.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/CharacterAI.h"
#include "grid/CharacterPlacementPath.h"

std::unique_ptr<CharacterAI> AlertedFleeRoom::aiToApply() {
    BehaviorKnowledge* k = character->behaviorKnowledge.get();
    if (!k) return nullptr;
    // Both lists follow the door order of myRoom, so front() is the first qualifying neighbour,
    // not the nearest.
    const std::vector<Room*>& rooms = k->playerInRoom ? k->safeRooms : k->superSafeRooms;
    if (rooms.empty() || !rooms.front()) return nullptr;
    const std::optional<CharacterPlacement> to =
        EnemyPlaceFinder::findIdealTacticalPosition(*character, *rooms.front(), k->doorsOfInterest);
    return to ? BehaviorMoves::moveTo(*character, *to, nullptr, true) : nullptr;
}
