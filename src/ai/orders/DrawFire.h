#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseWaypointPath;
class GridCell;

// A move that draws the enemies' fire onto the soldier for the turn.
class DrawFire : public PathTactic {
public:
    explicit DrawFire(PlayerCharacter& person);
    DrawFire(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool.
    DrawFire(PlayerCharacter& person, PlanningTool);
    DrawFire(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    DrawFire(const DrawFire& old);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseWaypointPath> cwp;

    void assignAI() override;
    void execute() override;
};
