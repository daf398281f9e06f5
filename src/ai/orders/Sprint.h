#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseSprintPath;
class GridCell;

// A sprint: the route at one and a half times the soldier's pace, without firing until it ends or he
// has to wait.
class Sprint : public PathTactic {
public:
    explicit Sprint(PlayerCharacter& person);
    Sprint(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool.
    Sprint(PlayerCharacter& person, PlanningTool);
    Sprint(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    Sprint(const Sprint& old);

    // How much faster than his pace the soldier sprints; the route's reach was planned with it.
    float speedFactor = 1.5f;

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseSprintPath> csp;

    void assignAI() override;
    void execute() override;
};
