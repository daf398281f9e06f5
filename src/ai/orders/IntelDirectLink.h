#pragma once
#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class Room;

// Reveal a chosen room's hidden enemies and bombs.
class IntelDirectLink : public Tactic {
public:
    explicit IntelDirectLink(PlayerCharacter& person);
    IntelDirectLink(const IntelDirectLink& old);

    engine::Ref<Room> selectedRoom;

    void assignAI() override;
};
