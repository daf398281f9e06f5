#include "planning/WorldDoor.h"

void WorldDoor::SetState(GridCell::doorState doorState, bool secondary) {
    state = doorState;
    isSecondary = secondary;
    stateChanges.push_back(doorState);
}

void WorldDoor::startOpen(bool secondary) {
    state = GridCell::doorState::Open;
    isSecondary = secondary;
}
