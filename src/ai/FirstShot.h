#pragma once
#include "ai/PathTactic.h"

class GridCell;

// A move in first-shot mode: for the turn the soldier sees a half circle, reacts faster and gets his
// first shot at each target in before the target's own.
class FirstShot : public PathTactic {
public:
    explicit FirstShot(PlayerCharacter& person);
    FirstShot(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    FirstShot(const FirstShot& old);

    void assignAI() override;
    void execute() override;
};
