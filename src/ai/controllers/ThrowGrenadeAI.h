#pragma once
#include "ai/controllers/GrenadeThrowerAI.h"

// Throws one grenade: the thrower turns to the throw facing, releases at 0.925 s, may fire again from 2 s,
// and the grenade goes off on its 2.15 s fuse; then the controller is done for the turn.
class ThrowGrenadeAI : public GrenadeThrowerAI {
public:
    // An enemy's throw (its own cell as the lean cell).
    ThrowGrenadeAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen, GridCell* cellLeaningInto,
                   float angleToRotateTo);
    // A soldier's throw; what explodes is the grenade's own kind, the flag is kept for the record.
    ThrowGrenadeAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen, GridCell* cellLeaningInto,
                   float angleToRotateTo, bool isFlash);

    bool isFlash = false;

    void beginRound() override;
    void nextFrameTick() override;
    void explode();
};
