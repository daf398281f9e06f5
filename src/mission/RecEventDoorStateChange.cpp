#include "mission/RecEventDoorStateChange.h"

#include "planning/WorldDoor.h"

RecEventDoorStateChange::RecEventDoorStateChange(WorldDoor& worldDoor, GridCell::doorState myDoorState,
                                                 bool isSecondary)
    : worldDoor(&worldDoor), myDoorState(myDoorState), isSecondary(isSecondary) {}

void RecEventDoorStateChange::execute() {
    if (WorldDoor* door = worldDoor.get()) door->SetStateVisual(myDoorState, isSecondary);
}
