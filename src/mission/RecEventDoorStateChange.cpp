/*
 * Stores the door, its new state and the isSecondary flag as passed, without touching the door
 * itself.
 */
#include "mission/RecEventDoorStateChange.h"

#include "planning/WorldDoor.h"

RecEventDoorStateChange::RecEventDoorStateChange(WorldDoor& worldDoor, GridCell::doorState myDoorState, bool isSecondary) : worldDoor(&worldDoor), myDoorState(myDoorState), isSecondary(isSecondary) {}
