#pragma once
#include "ai/PathTactic.h"

// Walks to a door and wedges it shut: the route ends on the door, and the soldier works from the cell
// before it.
class WedgeDoor : public PathTactic {
public:
    explicit WedgeDoor(PlayerCharacter& person);
    WedgeDoor(const WedgeDoor& old);

    void assignAI() override;
    void execute() override;
};
