#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "planning/Choice.h"

class GridCell;
class PlayerCharacter;
class Room;

// The tool of the intel order: the room whose hidden enemies and bombs the soldier reveals. Every room's
// overhead quad shows while it plans; holding the finger on a quad picks its room.
class ChooseRoom : public Choice {
public:
    // Where the room-intel icon waits while no room is picked: out of sight.
    static constexpr float parked = 55555;
    static constexpr float iconHeight = 5;

    explicit ChooseRoom(PlayerCharacter& soldier);
    // Re-planning: the old room is offered again.
    explicit ChooseRoom(ChooseRoom& oldChoice);

    engine::Ref<Room> selectedRoom;
    engine::Ref<PlayerCharacter> character;
    // The room-intel icon: whether it is active and where it stands.
    bool iconActive = false;
    engine::Vector3 iconPosition{parked, parked, parked};

    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override { return selectedRoom.get() != nullptr; }

    // Gives back the claim this tool's confirm made.
    void releaseClaim();

private:
    void selectRoom(Room& room);
    static void showOverheads(bool shown);
    GridCell* claimedOwnCell_ = nullptr;
};
