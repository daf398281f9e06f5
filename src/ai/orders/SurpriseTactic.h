#pragma once
#include <memory>

#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class Character;
class ChooseSurprise;

// The surprise shot at one chosen enemy.
class SurpriseTactic : public Tactic {
public:
    explicit SurpriseTactic(PlayerCharacter& person);
    // The planning way: the order comes with its tool.
    SurpriseTactic(PlayerCharacter& person, PlanningTool);
    SurpriseTactic(const SurpriseTactic& old);

    engine::Ref<Character> targetCharacter;
    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseSurprise> cs;

    void assignAI() override;
};
