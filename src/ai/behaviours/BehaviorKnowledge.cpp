/*
 * Rebuilds the enemy's picture of the fight in two passes: one reads the battle's soldiers for who
 * is shooting at whom and the cover on both sides, the other reads the enemy's own memory for
 * rooms and doors. All results are cleared first, because both passes append and count. The room
 * pass depends on its order: neighbours, then suspected rooms, then the safe lists made from the
 * neighbours left over.
 */
#include "ai/behaviours/BehaviorKnowledge.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/Room.h"

namespace {
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
bool contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

void BehaviorKnowledge::refreshKnowledge(const GameManager& battle) {
    numHaveHalfCoverFrom = numHaveFullCoverFrom = numOpposingInHalfCover = numOpposingInFullCover = 0;
    playerInRoom = false;
    numPlayersInRoom = 0;
    guysEngagedWith.clear();
    opposingCells.clear();
    adjacentRooms.clear();
    roomsPlayersMightBeIn.clear();
    safeRooms.clear();
    safeDoors.clear();
    superSafeRooms.clear();
    doorsOfInterest.clear();
    // Must be reset as well, since refreshRooms tries the entry door only while this is null.
    myRoom = nullptr;
    refreshEngagement(battle);
    refreshRooms();
}

void BehaviorKnowledge::refreshEngagement(const GameManager& battle) {
    EnemyCharacter& me = *character;
    GridCell* myCell = me.MyGridCell();
    if (!myCell) return;
    for (const engine::Ref<PlayerCharacter>& ref : battle.playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        // Aiming in either direction is enough to count as engaged.
        const bool engaged = pc->aim.personShootingAt.get() == &me || me.aim.personShootingAt.get() == pc;
        GridCell* hisCell = pc->MyGridCell();
        if (!engaged || !hisCell) continue;
        guysEngagedWith.push_back(pc);
        // Full cover counts only while leaning. A leaning soldier without it still gets the
        // half-cover test, so each side of a pair raises at most one counter.
        if (pc->body.isLeaning && hisCell->hasFullCoverFromCharacter(*pc, me))
            ++numOpposingInFullCover;
        else if (hisCell->hasHalfCoverFromCell(*myCell))
            ++numOpposingInHalfCover;
        if (me.body.isLeaning && myCell->hasFullCoverFromCharacter(me, *pc))
            ++numHaveFullCoverFrom;
        else if (myCell->hasHalfCoverFromCell(*hisCell))
            ++numHaveHalfCoverFrom;
    }
}

void BehaviorKnowledge::refreshRooms() {
    EnemyCharacter& me = *character;
    if (GridCell* cell = me.MyGridCell()) myRoom = cell->MyRoom();
    if (!myRoom && me.place.entryDoor) myRoom = me.place.entryDoor->MyRoom();
    if (!myRoom) return;
    for (GridCell* door : myRoom->doors) {
        Room* beyond = nullptr;
        if (door)
            for (Room* r : door->ConnectedRooms())
                if (r && r != myRoom) beyond = r;
        // A null slot is kept for a door with no other room beyond it, so that index i matches
        // myRoom->doors[i]; markRoom and the safe-door loop rely on this.
        adjacentRooms.push_back(beyond);
    }
    for (const EnemyCharacter::SoldierKnowledge& entry : me.knowledge.knownPlayerSoldiers) {
        PlayerCharacter* pc = entry.soldier.get();
        if (!pc || pc->isDead() || !entry.lastKnownCell) continue;
        // A leaning soldier still at his remembered cell adds two cells: the one he leans into,
        // then his own.
        if (pc->body.isLeaning && pc->sight.cellLeaningInto && pc->MyGridCell() == entry.lastKnownCell)
            opposingCells.push_back(pc->sight.cellLeaningInto);
        opposingCells.push_back(entry.lastKnownCell);
        GridCell* believed = entry.believedCell();
        Room* hisRoom = believed ? believed->MyRoom() : nullptr;
        if (hisRoom && hisRoom == myRoom) {
            playerInRoom = true;
            ++numPlayersInRoom;
            addOnce(roomsPlayersMightBeIn, hisRoom);
        }
        // Does nothing for myRoom, which is never among adjacentRooms; hence the separate branch
        // above.
        markRoom(hisRoom);
    }
    for (const EnemyCharacter::SoundKnowledge& sound : me.knowledge.soundsHeard) {
        GridCell* from = sound.cellFrom;
        if (!from) continue;
        // A sound at a door marks that door alone, and only if it opens onto myRoom. Elsewhere the
        // sound marks its whole room, if that is a neighbour.
        if (from->isDoor()) {
            const std::vector<Room*> connected = from->ConnectedRooms();
            if (contains(connected, myRoom)) addOnce(doorsOfInterest, from);
        } else {
            markRoom(from->MyRoom());
        }
    }
    // A neighbour reached by two doors is listed twice, once with each door, which keeps safeRooms
    // and safeDoors parallel.
    for (size_t i = 0; i < adjacentRooms.size(); ++i) {
        Room* r = adjacentRooms[i];
        if (!r || contains(roomsPlayersMightBeIn, r)) continue;
        safeDoors.push_back(myRoom->doors[i]);
        safeRooms.push_back(r);
    }
    // Example: myRoom A adjoins B and C, and a soldier is believed in C. B is safe, but if one of
    // its doors also connects to C it is not super safe.
    for (Room* r : safeRooms) {
        bool nearOpponents = false;
        for (GridCell* door : r->doors) {
            if (!door) continue;
            for (Room* other : door->ConnectedRooms())
                if (other && other != r && contains(roomsPlayersMightBeIn, other)) nearOpponents = true;
        }
        if (!nearOpponents) superSafeRooms.push_back(r);
    }
}

// Runs through all slots without stopping at a match, so every door leading to the suspected room
// becomes a door of interest.
void BehaviorKnowledge::markRoom(Room* room) {
    if (!room) return;
    for (size_t i = 0; i < adjacentRooms.size(); ++i) {
        if (adjacentRooms[i] != room) continue;
        addOnce(roomsPlayersMightBeIn, room);
        addOnce(doorsOfInterest, myRoom->doors[i]);
    }
}
