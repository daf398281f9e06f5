/*
 * Lets the player pick a room by pressing on its overhead quad. Building the tool shows the quads;
 * checkChoice, run while the tool is open, follows a press from ray hit to quad name to room and
 * moves the icon there. Confirming hides the quads, claims the soldier's cell and passes the room
 * to the order, and cancelling gives that claim back.
 */
#include "planning/ChooseRoom.h"

#include <charconv>
#include <string>

#include "ai/orders/IntelDirectLink.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "planning/PlanningPointer.h"
#include "shell/VykInput.h"

namespace {
// The rooms' overhead quads.
constexpr int32_t kRoomOverheads = 65536;

void setRenderers(engine::Object& quad, bool on) {
    for (engine::Renderer* r : quad.GetComponents<engine::Renderer>()) r->setEnabled(on);
}

// The room an overhead quad names ("RoomOverhead," and an index into the room list); none, logged, for a
// name without a valid index.
Room* roomNamedBy(const std::string& name) {
    // "RoomOverhead,3" has its comma at position 12; the digits after it give index 3.
    const size_t comma = name.find(',');
    // Stays -1 when there is no comma, no number after it or one too large for an int, since
    // from_chars then leaves it unchanged; the check below refuses it.
    int index = -1;
    if (comma != std::string::npos) {
        const char* first = name.data() + comma + 1;
        std::from_chars(first, name.data() + name.size(), index);
    }
    const std::optional<std::vector<Room*>>& rooms = Room::allRooms();
    if (!rooms || index < 0 || size_t(index) >= rooms->size() || !(*rooms)[size_t(index)]) {
        engine::Log::Warning("the room tool hit \"" + name + "\", which names no room of the level");
        return nullptr;
    }
    return (*rooms)[size_t(index)];
}
}  // namespace

ChooseRoom::ChooseRoom(PlayerCharacter& soldier) : character(&soldier) {
    showOverheads(true);
    iconActive = true;
}

// Reopens a choice with its room still selected. The old tool's soldier must still exist, and its
// claim on a cell is not taken over.
ChooseRoom::ChooseRoom(ChooseRoom& old) : ChooseRoom(*old.character) {
    if (Room* room = old.selectedRoom.get()) {
        selectedRoom = engine::Ref<Room>(room);
        iconPosition = {room->centerPosition.x, iconHeight, room->centerPosition.z};
    }
}

void ChooseRoom::showOverheads(bool shown) {
    for (Room* room : Room::roomsInOrder()) {
        if (!room) continue;
        for (const engine::Ref<engine::Object>& ref : room->roomOverheads) {
            engine::Object* quad = ref.get();
            if (!quad) continue;
            // The quads stay active once shown; only their drawing is switched off again.
            if (shown) quad->SetActive(true);
            setRenderers(*quad, shown);
        }
    }
}

void ChooseRoom::selectRoom(Room& room) {
    selectedRoom = engine::Ref<Room>(&room);
    engine::Vector3 at = room.centerPosition;
    // A marker placed in the level overrides the room's centre, but only for x and z; the height
    // is iconHeight either way.
    if (engine::Object* marker = room.roomIntelIconLocation.get()) at = marker->transform().position();
    iconPosition = {at.x, iconHeight, at.z};
}

void ChooseRoom::checkChoice() {
    // Runs before the early return, so the input advances even on frames without a press.
    VykInput::Tick();
    if (!VykInput::GetMouseButton() || PlanningPointer::pointerOverUi() || VykInput::FingerMovedOnFirstDown())
        return;
    std::optional<engine::RaycastHit> hit = PlanningPointer::hit(kRoomOverheads);
    if (!hit || !hit->gameObject()) return;
    // A press that names no room leaves the earlier selection standing.
    if (Room* room = roomNamedBy(hit->gameObject()->name())) selectRoom(*room);
}

void ChooseRoom::choiceConfirmed(bool /*confirmAudio*/) {
    showOverheads(false);
    PlayerCharacter* soldier = character.get();
    if (GridCell* own = soldier ? soldier->MyGridCell() : nullptr) {
        own->claim();
        // Remembered so that a later release frees this very cell, wherever the soldier's current
        // cell is by then.
        claimedOwnCell_ = own;
    }
    if (battle) battle->makeCurrSoldierPathsLegal();
    iconActive = false;
    if (auto* order = dynamic_cast<IntelDirectLink*>(parentTactic.get())) {
        // Set before assignAI so that the order already holds the room when it runs; it is empty
        // if none was picked.
        order->selectedRoom = selectedRoom;
        order->assignAI();
    }
}

void ChooseRoom::releaseClaim() {
    if (claimedOwnCell_) claimedOwnCell_->unclaim();
    // Cleared so that a second cancel does not unclaim the cell twice.
    claimedOwnCell_ = nullptr;
}

void ChooseRoom::choiceCanceled() {
    showOverheads(false);
    iconActive = false;
    // A cancel after a confirm gives the soldier's cell back: he no longer spends the turn there.
    releaseClaim();
}
