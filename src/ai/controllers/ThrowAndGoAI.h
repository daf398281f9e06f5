#pragma once
#include <memory>

#include "ai/controllers/GrenadeThrowerAI.h"

// Throws one grenade and, from 2 s into the turn, hands the soldier to the move controller it wraps (which
// gets only beginRound and its ticks from here). The blast uses the grenade's own radii and damage.
class ThrowAndGoAI : public GrenadeThrowerAI {
public:
    static constexpr float kMoveStart = 2.f;

    ThrowAndGoAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen, GridCell* cellLeaningInto,
                 float angleToRotateTo, std::unique_ptr<CharacterAI> moveAI);

    bool hasExploded = false;
    std::unique_ptr<CharacterAI> moveAI;

    void beginRound() override;
    void nextFrameTick() override;
    void explode();
};
