#pragma once
#include "grid/GridCell.h"

// A world door at the start of a recorded turn.
struct RecDoorInfo {
    RecDoorInfo(GridCell::doorState myDoorState, bool secondary)
        : myDoorState(myDoorState), secondary(secondary) {}
    GridCell::doorState myDoorState = GridCell::doorState::Closed;
    // An open door swung to its secondary side.
    bool secondary = false;
};
