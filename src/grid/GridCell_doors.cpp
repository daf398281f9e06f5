// Door operations of a cell and the reveal of the rooms a door opens onto.
#include <algorithm>
#include <deque>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "planning/WorldDoor.h"

namespace {
constexpr int kPassableGridLayer = 8;
constexpr int kImpassableGridLayer = 12;

// Changes whatever parts the door object has and does nothing without one. Passing false for
// disableCollider leaves the collider's switch as it was; it does not turn it on.
void setLook(GridCell& cell, float alpha, bool trigger, bool disableCollider, int layer) {
    GridCellWorld* world = cell.gridCellWorld.get();
    if (!world) return;
    if (world->hasRenderer) world->materialColor.a = alpha;
    if (world->hasCollider) {
        world->colliderIsTrigger = trigger;
        if (disableCollider) world->colliderEnabled = false;
    }
    if (world->gameObject()) world->gameObject()->setLayer(layer);
}

template <class Rooms>
bool contains(const Rooms& rooms, const Room* room) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}
}  // namespace

// Open and Broken doors count as not closed, and so does a cell that is no door. The room reveal
// relies on this to pass through doorway cells.
bool GridCell::isDoorClosed() const {
    return isDoor_ && (myDoorState == doorState::Locked || myDoorState == doorState::Closed ||
                       myDoorState == doorState::Wedged);
}

// A Closed door opens for anyone, even with no character given. A Wedged one needs a character who
// is not an enemy, so null is refused there. A Locked door has to be unlocked first.
bool GridCell::canOpenDoor(const Character* theOneWhoKnocks) const {
    if (!isDoor_) return false;
    if (myDoorState == doorState::Closed) return true;
    return myDoorState == doorState::Wedged && theOneWhoKnocks && !theOneWhoKnocks->isEnemy();
}

bool GridCell::canLockDoor() const {
    return isDoor_ && (myDoorState == doorState::Closed || myDoorState == doorState::Wedged);
}

bool GridCell::canBreakDoor() const {
    return isDoor_ && (myDoorState == doorState::Locked || myDoorState == doorState::Closed ||
                       myDoorState == doorState::Wedged);
}

void GridCell::applyOpenedLook() {
    setLook(*this, 0.4f, true, true, kPassableGridLayer);
}

// Asks the four straight neighbours in turn, so the result holds at most four rooms, without
// repeats, in the order up, down, right, left. Walls beside the door add nothing.
std::vector<Room*> GridCell::ConnectedRooms() const {
    std::vector<Room*> rooms;
    std::vector<Room*> order = Room::roomsInOrder();
    for (GridCell* n : {upCell(), downCell(), rightCell(), leftCell()}) {
        if (!n || !n->isPassable()) continue;
        for (Room* room : order) {
            // A room already listed is passed over and the search goes on, so where zones overlap
            // a later neighbour can still contribute a second room.
            if (room && !contains(rooms, room) && room->IsCellWithinZone(*n)) {
                rooms.push_back(room);
                break;
            }
        }
    }
    return rooms;
}

void GridCell::openDoor(bool isSecondary, float soundVolume, Character* theOneWhoKnocks) {
    if (!canOpenDoor(theOneWhoKnocks)) return;
    WorldDoor* door = worldDoor.get();
    // Has to run before the state changes to Open, since the Wedged state is what tells that an
    // icon is showing.
    if (myDoorState == doorState::Wedged && door) BattleView::Get().deactivateWedgeIcon(*door);
    if (GameManager* battle = battleOnGrid()) {
        auto& wedges = battle->knownWedges;
        // Removing an entry that is not listed has no effect, so doors without a known wedge need
        // no test.
        wedges.erase(std::remove(wedges.begin(), wedges.end(), this), wedges.end());
        for (const engine::Ref<EnemyCharacter>& enemy : battle->enemyCharacters) {
            STACKUP_ASSERT(enemy, "a destroyed enemy is still listed in the battle");
            // Both sides are told that a door changed, apart from pooled or dead enemies and
            // soldiers out of the game.
            if (enemy && !enemy->life.isPooled && !enemy->isDead()) enemy->sight.observedDoorChange = true;
        }
        for (const engine::Ref<PlayerCharacter>& soldier : battle->playerCharacters) {
            STACKUP_ASSERT(soldier, "a destroyed soldier is still listed in the battle");
            if (soldier && !soldier->isOutOfTheGame()) soldier->sight.observedDoorChange = true;
        }
        // A picked lock opens without noise, whatever volume the caller passes.
        if (soundVolume > 0 && !lockPicked) battle->propogateSound(*this, soundVolume);
    }
    setDoorState(doorState::Open);
    applyOpenedLook();
    if (door) door->SetState(doorState::Open, isSecondary);
    revealRoomsFrom(theOneWhoKnocks);
}

// Skips the canOpenDoor test, so it opens a door from any state, Locked included. Unlike openDoor
// it sends no sound, sets no observedDoorChange and leaves the list of known wedges alone.
void GridCell::startDoorOpen(bool isSecondary, Character* theOneWhoKnocks) {
    if (!isDoor_) return;
    setDoorState(doorState::Open);
    applyOpenedLook();
    if (WorldDoor* door = worldDoor.get()) door->startOpen(isSecondary);
    revealRoomsFrom(theOneWhoKnocks);
}

void GridCell::closeDoor() {
    // A Broken door stays broken: closing works from Open alone.
    if (!isDoor_ || myDoorState != doorState::Open) return;
    setDoorState(doorState::Closed);
    setLook(*this, 0.8f, false, false, kImpassableGridLayer);
    if (WorldDoor* door = worldDoor.get()) door->SetState(doorState::Closed, false);
}

void GridCell::wedgeDoor() {
    // An Open or Broken door cannot be wedged, and one already Wedged is left as it is.
    if (myDoorState != doorState::Locked && myDoorState != doorState::Closed) return;
    setDoorState(doorState::Wedged);
    if (WorldDoor* door = worldDoor.get()) door->SetState(doorState::Wedged, false);
}

// Does not ask canBreakDoor, so a caller that needs that rule tests it first. The collider becomes
// a trigger but is not switched off, and no rooms are revealed from here.
void GridCell::breakDoor() {
    if (GameManager* battle = battleOnGrid()) battle->propogateSound(*this, 40);
    setDoorState(doorState::Broken);
    setLook(*this, 0.4f, true, false, kPassableGridLayer);
    if (WorldDoor* door = worldDoor.get()) door->SetState(doorState::Broken, false);
}

void GridCell::lockDoor() {
    if (!canLockDoor()) return;
    setDoorState(doorState::Locked);
    if (WorldDoor* door = worldDoor.get()) door->SetState(doorState::Locked, false);
}

void GridCell::unlockDoor() {
    if (!canUnlockDoor()) return;
    // Unlocking leads to Closed, not Open; opening is a step of its own.
    setDoorState(doorState::Closed);
    if (WorldDoor* door = worldDoor.get()) door->SetState(doorState::Closed, false);
}

// Reveals the room behind the opened door (or the unrevealed one of the two it joins) and every room
// reached from there through Open or Broken doors and doorway cells.
void GridCell::revealRoomsFrom(Character* opener) {
    GameManager* battle = battleOnGrid();
    if (!battle) return;
    auto revealed = [&](Room* r) { return contains(battle->revealedRooms, r); };

    std::vector<Room*> first = ConnectedRooms();
    // Starting with the rooms at the opened door keeps the flood below from revealing them again;
    // the code ahead of it decides about those.
    std::vector<Room*> processed = first;
    // The opened door counts as seen, so its own rooms cannot queue it again.
    std::vector<const GridCell*> seenDoors{this};
    std::deque<GridCell*> queue;
    auto queueDoorsOf = [&](Room& room) {
        for (GridCell* d : room.doors) {
            if (!d || d->isDoorClosed()) continue;
            // Two rooms share the door between them and both may list it; this lets it into the
            // queue once.
            if (std::find(seenDoors.begin(), seenDoors.end(), d) != seenDoors.end()) continue;
            seenDoors.push_back(d);
            queue.push_back(d);
        }
    };

    if (first.size() == 1) {
        Room& a = *first[0];
        queueDoorsOf(a);
        if (opener && opener->isEnemy()) {
            // An enemy reveals a room only when it looks into one the squad already sees.
            bool touchesRevealed = false;
            // At this point the queue holds just the other passable doors of the single room, so
            // the test looks one door further and no deeper.
            for (GridCell* d : queue)
                for (Room* r : d->ConnectedRooms()) touchesRevealed = touchesRevealed || revealed(r);
            if (!touchesRevealed) return;
        }
        battle->revealRoom(a);
    } else if (first.size() == 2) {
        bool aSeen = revealed(first[0]), bSeen = revealed(first[1]);
        // With exactly one side revealed, the other is shown and the flood goes on from there. If
        // both or neither are revealed, the queue stays empty and nothing happens; the same holds
        // for a door touching no room or more than two.
        if (aSeen != bSeen) {
            Room& other = aSeen ? *first[1] : *first[0];
            battle->revealRoom(other);
            queueDoorsOf(other);
        }
    }

    // Spreads door by door. If the opened door joins revealed A to B, and B has a broken door to
    // C, B is revealed above and C here; B is skipped when that door reports it again. Each door
    // is queued once and each room handled once, so loops of rooms end.
    while (!queue.empty()) {
        GridCell* c = queue.front();
        queue.pop_front();
        for (Room* r : c->ConnectedRooms()) {
            if (contains(processed, r)) continue;
            processed.push_back(r);
            battle->revealRoom(*r);
            queueDoorsOf(*r);
        }
    }
}
