#pragma once
#include "engine/core/Handle.h"
#include "grid/GridCell.h"
#include "mission/RecEvent.h"

class WorldDoor;

// A door's simulated state changed; playback shows the new state on the door.
class RecEventDoorStateChange : public RecEvent {
public:
    const char* kind() const override { return "RecEventDoorStateChange"; }
    RecEventDoorStateChange(WorldDoor& worldDoor, GridCell::doorState myDoorState, bool isSecondary);
    void execute() override;
    engine::Ref<WorldDoor> worldDoor;
    GridCell::doorState myDoorState = GridCell::doorState::Closed;
    bool isSecondary = false;
};
