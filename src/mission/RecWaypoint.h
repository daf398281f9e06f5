#pragma once
#include <string>

#include "combat/Character.h"

class GridCell;

// One movement sample of one character at one tick: where he stood, which way he moved and looked, and his
// animation flags.
struct RecWaypoint {
    GridCell* gridCell = nullptr;
    float locX = 0;
    float locZ = 0;
    float directionOfMove = 0;
    float directionOfView = 0;
    Character::CharAnimState myAnimState;

    // "locX locZ directionOfView", each in the default decimal form.
    std::string ToString() const;
};
