#pragma once
#include <memory>

#include "ai/orders/Tactic.h"

class ChooseThrownLocation;
class GridCell;

// Throw one grenade (frag or flashbang) at a cell. The throw's plan is the target, the door to open on the
// way, the cell to lean into and the throw facing: a planning tool fills them, or the caller lays them.
class UseGrenade : public Tactic {
public:
    UseGrenade(PlayerCharacter& person, bool isFlash);
    // The planning way: the order comes with its tool.
    UseGrenade(PlayerCharacter& person, bool isFlash, PlanningTool);
    // Swapping frag and flash keeps the planned throw and recomputes the range.
    UseGrenade(const UseGrenade& old, bool isFlash);

    bool isFlash = false;
    float throwDistance = 10;
    GridCell* cellToThrowTo = nullptr;
    GridCell* doorNeedToOpen = nullptr;
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;
    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseThrownLocation> ctl;

    void assignAI() override;
};
