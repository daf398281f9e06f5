#pragma once
#include <memory>
#include <vector>

#include "ai/orders/PathTactic.h"

class ChooseWaypointPath;
class GridCell;

// A move along a waypoint route. The same order holds position (a route of one cell, turned to on the
// spot), suppresses (fire into the cells in view instead of moving) and moves with a morale boost for the
// whole squad; the battle controller sets the soldier's kind by the button used.
class MoveIndividual : public PathTactic {
public:
    explicit MoveIndividual(PlayerCharacter& person);
    MoveIndividual(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool.
    MoveIndividual(PlayerCharacter& person, PlanningTool);
    MoveIndividual(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    MoveIndividual(const MoveIndividual& old);

    bool isMoraleBoost = false;
    // Suppress mode: the soldier fires into `suppressedCells` rather than walking.
    bool isSuppressing = false;
    // The cells to suppress; when none were laid, confirming computes them from where the soldier stands.
    std::shared_ptr<std::vector<GridCell*>> suppressedCells;

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseWaypointPath> cwp;

    void assignAI() override;
    void execute() override;

private:
    // The cells in the soldier's suppression cone: from his cell and the cell he would lean into, as wide as
    // his gear allows, out to his sight range; neither of those two cells is among them.
    void computeSuppressedCells();
};
