#pragma once
#include "ai/PathTactic.h"

class GridCell;

// A move at half speed: the soldier walks his route at half his pace and may fire as he goes.
class MoveHalfSpeed : public PathTactic {
public:
    explicit MoveHalfSpeed(PlayerCharacter& person);
    MoveHalfSpeed(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    MoveHalfSpeed(const MoveHalfSpeed& old);

    void assignAI() override;
    void execute() override;
};
