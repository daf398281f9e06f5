#pragma once
#include <memory>

#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class Character;
class ChooseStabilize;

// The medic's stabilize: he walks to a cell beside a fallen team-mate and revives him with his selected
// medpack when his action ends there.
class UseStabilize : public Tactic {
public:
    explicit UseStabilize(PlayerCharacter& person);
    // The planning way: the order comes with its tool.
    UseStabilize(PlayerCharacter& person, PlanningTool);
    UseStabilize(const UseStabilize& old);

    // The team-mate to revive.
    engine::Ref<Character> targetCharacter;

    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseStabilize> useSpecial;

    void assignAI() override;
};
