#pragma once
#include "ai/orders/Tactic.h"

// Self-heal to full: needs no planning, so confirming builds the controller at once.
class Regeneration : public Tactic {
public:
    explicit Regeneration(PlayerCharacter& person);

    void confirm(bool confirmAudio) override;
    void assignAI() override;
    void execute() override;
};
