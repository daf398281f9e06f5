#pragma once
#include <memory>

#include "ai/orders/Tactic.h"

class ChooseThrowTwoGrenades;
class GridCell;

// Throw two grenades one after the other, each with its own target, door, lean cell and facing.
class CatchTactic : public Tactic {
public:
    CatchTactic(PlayerCharacter& person, bool isFlash);
    // The planning way: the order comes with its tool.
    CatchTactic(PlayerCharacter& person, bool isFlash, PlanningTool);
    // Swapping frag and flash keeps both planned throws and recomputes the range.
    CatchTactic(const CatchTactic& old, bool isFlash);

    bool isFlash = false;
    float throwDistance = 10;
    GridCell* cellToThrowTo = nullptr;
    GridCell* doorNeedToOpen = nullptr;
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;
    GridCell* cellToThrowTo2 = nullptr;
    GridCell* doorNeedToOpen2 = nullptr;
    GridCell* cellToLeanTo2 = nullptr;
    float angleToThrow2 = 0;
    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseThrowTwoGrenades> cttg;

    void assignAI() override;
    void execute() override;
};
