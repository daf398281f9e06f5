#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"
#include "planning/ChooseTutorialPath.h"

class GridCell;

// The tutorial's scripted move: a plain walk along the route it lays.
class TutorialPath : public PathTactic {
public:
    explicit TutorialPath(PlayerCharacter& person);
    TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // The planning way: the order comes with its tool, which accepts only the scripted move.
    TutorialPath(PlayerCharacter& person, ChooseTutorialPath::TutorialPathSettings tps, PlanningTool);
    TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot,
                 ChooseTutorialPath::TutorialPathSettings tps, PlanningTool);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseTutorialPath> ctp;

    void assignAI() override;
    void execute() override;
};
