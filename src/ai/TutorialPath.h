#pragma once
#include "ai/PathTactic.h"

class GridCell;

// The tutorial's scripted move: a plain walk along the route it lays.
class TutorialPath : public PathTactic {
public:
    explicit TutorialPath(PlayerCharacter& person);
    TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot);

    void assignAI() override;
    void execute() override;
};
