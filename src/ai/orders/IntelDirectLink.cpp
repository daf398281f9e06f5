/*
 * Sends the chosen room to a controller that reveals it. The planning constructor attaches the
 * room-choosing tool, and assignAI reads the room kept in the order, not the tool. No execute step
 * is defined here.
 */
#include "ai/orders/IntelDirectLink.h"

#include "planning/ChooseRoom.h"

#include <memory>

#include "ai/controllers/RevealRoomAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "mission/Room.h"

IntelDirectLink::IntelDirectLink(PlayerCharacter& person) : Tactic(person) {
    // The order shares the wedge-door kind.
    person.orders.tacticVariation = Character::TacticVariation::WedgeDoor;
}

// The copy marks the tactic kind again, keeps the chosen room and, if there was a tool, continues
// with a copy of it.
IntelDirectLink::IntelDirectLink(const IntelDirectLink& old) : Tactic(old), selectedRoom(old.selectedRoom) {
    if (PlayerCharacter* p = person()) p->orders.tacticVariation = Character::TacticVariation::WedgeDoor;
    if (old.cr) {
        // The old tool gives up its claim before it is copied, so the copy is made from a tool
        // that has already released it.
        old.cr->releaseClaim();
        adoptTool(cr, std::make_shared<ChooseRoom>(*old.cr));
    }
}

void IntelDirectLink::assignAI() {
    PlayerCharacter* p = person();
    if (!p) return;
    // A missing room logs a warning and leaves the soldier's present controller in place.
    if (!selectedRoom) {
        engine::Log::Warning(p->gameObject()->name() + "'s room reveal has no room");
        return;
    }
    p->assignController(std::make_unique<RevealRoomAI>(*p, selectedRoom.get()));
}

IntelDirectLink::IntelDirectLink(PlayerCharacter& person, PlanningTool planning) : IntelDirectLink(person) {
    adoptTool(cr, std::make_shared<ChooseRoom>(person), planning);
}
