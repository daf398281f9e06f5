#pragma once
#include "ai/orders/Tactic.h"

class GridCell;

// Throw a grenade, then move: the throw's plan (as a grenade order's) and the move's route (layPath).
class ThrowAndGo : public Tactic {
public:
    explicit ThrowAndGo(PlayerCharacter& person);
    ThrowAndGo(const ThrowAndGo& old);

    float throwDistance = 10;
    GridCell* cellToThrowTo = nullptr;
    GridCell* doorNeedToOpen = nullptr;
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;

    void assignAI() override;
    void execute() override;
};
