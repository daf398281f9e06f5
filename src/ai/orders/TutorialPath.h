#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseTutorialPath;
class GridCell;

// The tutorial's scripted move: a plain walk along the route it lays.
class TutorialPath : public PathTactic {
public:
    explicit TutorialPath(PlayerCharacter& person);
    TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseTutorialPath> ctp;

    void assignAI() override;
    void execute() override;
};
