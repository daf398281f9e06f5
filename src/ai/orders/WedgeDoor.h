#pragma once
#include <memory>

#include "ai/orders/PathTactic.h"

class ChooseWedgeDoor;

// Walks to a door and wedges it shut: the route ends on the door, and the soldier works from the cell
// before it.
class WedgeDoor : public PathTactic {
public:
    explicit WedgeDoor(PlayerCharacter& person);
    // The planning way: the order comes with its tool.
    WedgeDoor(PlayerCharacter& person, PlanningTool);
    WedgeDoor(const WedgeDoor& old);

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseWedgeDoor> cwd;

    void assignAI() override;
    void execute() override;
};
