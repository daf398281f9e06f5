/*
 * Shows the hidden enemies in a room and, during a bomb defusal, the hidden bombs there, all in
 * one pass when the round begins.
 */
#include "ai/controllers/RevealRoomAI.h"

#include "combat/Character.h"
#include "grid/GridCell.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/Room.h"

RevealRoomAI::RevealRoomAI(Character& dude, Room* room_) : room(room_), man(&dude) {}

void RevealRoomAI::beginRound() {
    Room* r = room.get();
    if (!r) return;
    for (Character* c : r->getAllOccupants())
        if (c && c->isEnemy() && c->look.isHidden) c->showMe();
    GameManager* gm = GameManager::m.get();
    if (!gm || !GameManager::doingBombDefusal()) return;
    for (const engine::Ref<Bomb>& ref : gm->bombs) {
        Bomb* bomb = ref.get();
        // A bomb's room is that of its first cell, so one without a cell cannot be matched and
        // stays hidden.
        if (!bomb || !bomb->isHidden || bomb->myGridCells.empty() || !bomb->myGridCells.front()) continue;
        if (bomb->myGridCells.front()->MyRoom() == r) bomb->showMe();
    }
}
