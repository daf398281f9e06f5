#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseWaypointPath;
class GridCell;

// A move at half speed: the soldier walks his route at half his pace and may fire as he goes.
class MoveHalfSpeed : public PathTactic {
public:
    explicit MoveHalfSpeed(PlayerCharacter& person);
    MoveHalfSpeed(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool.
    MoveHalfSpeed(PlayerCharacter& person, PlanningTool);
    MoveHalfSpeed(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    MoveHalfSpeed(const MoveHalfSpeed& old);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseWaypointPath> cwp;

    void assignAI() override;
    void execute() override;
};
