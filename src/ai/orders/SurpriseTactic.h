#pragma once
#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class Character;

// The surprise shot at one chosen enemy.
class SurpriseTactic : public Tactic {
public:
    explicit SurpriseTactic(PlayerCharacter& person);
    SurpriseTactic(const SurpriseTactic& old);

    engine::Ref<Character> targetCharacter;

    void assignAI() override;
};
