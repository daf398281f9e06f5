#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseWaypointPath;
class GridCell;

// A move in first-shot mode: for the turn the soldier sees a half circle, reacts faster and gets his
// first shot at each target in before the target's own.
class FirstShot : public PathTactic {
public:
    explicit FirstShot(PlayerCharacter& person);
    FirstShot(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool.
    FirstShot(PlayerCharacter& person, PlanningTool);
    FirstShot(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    FirstShot(const FirstShot& old);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseWaypointPath> cwp;

    void assignAI() override;
    void execute() override;
};
