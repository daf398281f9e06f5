#pragma once
#include "ai/PathTactic.h"

class GridCell;

// A move that draws the enemies' fire onto the soldier for the turn.
class DrawFire : public PathTactic {
public:
    explicit DrawFire(PlayerCharacter& person);
    DrawFire(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    DrawFire(const DrawFire& old);

    void assignAI() override;
    void execute() override;
};
