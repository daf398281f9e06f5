#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseSprintPath;
class GridCell;

// A ghost move: planned like a sprint but walked at the soldier's own pace; for the turn enemies can
// neither see nor target him, he fires no shot, makes no noise and walks through others.
class GhostMove : public PathTactic {
public:
    explicit GhostMove(PlayerCharacter& person);
    GhostMove(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool.
    GhostMove(PlayerCharacter& person, PlanningTool);
    GhostMove(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool);
    GhostMove(const GhostMove& old);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseSprintPath> csp;

    void assignAI() override;
    void execute() override;
};
