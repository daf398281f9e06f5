#pragma once
#include <memory>

#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class ChooseRoom;
class Room;

// Reveal a chosen room's hidden enemies and bombs.
class IntelDirectLink : public Tactic {
public:
    explicit IntelDirectLink(PlayerCharacter& person);
    // The planning way: the order comes with its tool.
    IntelDirectLink(PlayerCharacter& person, PlanningTool);
    IntelDirectLink(const IntelDirectLink& old);

    engine::Ref<Room> selectedRoom;
    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseRoom> cr;

    void assignAI() override;
};
