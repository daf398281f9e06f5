#pragma once
#include <memory>

#include "ai/orders/Tactic.h"

class ChooseThrowAndGo;
class GridCell;

// Throw a grenade, then move: the throw's plan (as a grenade order's) and the move's route (layPath).
class ThrowAndGo : public Tactic {
public:
    explicit ThrowAndGo(PlayerCharacter& person);
    // The planning way: the order comes with its tool; the breaching form's move starts at the breach place.
    ThrowAndGo(PlayerCharacter& person, PlanningTool);
    ThrowAndGo(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    ThrowAndGo(const ThrowAndGo& old);

    float throwDistance = 10;
    GridCell* cellToThrowTo = nullptr;
    GridCell* doorNeedToOpen = nullptr;
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;
    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseThrowAndGo> ctag;

    void assignAI() override;
    void execute() override;
};
