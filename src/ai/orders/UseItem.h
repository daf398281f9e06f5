#pragma once
#include <memory>
#include <vector>

#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class Character;
class ChooseUseItem;

// Use the selected consumable: an energy drink on oneself, a medpack on the chosen soldiers, a sniper
// strike on the first chosen enemy.
class UseItem : public Tactic {
public:
    explicit UseItem(PlayerCharacter& person);
    // The planning way: the order comes with its tool.
    UseItem(PlayerCharacter& person, PlanningTool);
    UseItem(const UseItem& old);

    std::vector<engine::Ref<Character>> targetCharacters;
    // The planning tool that lays the order; none while it is laid from its result.
    std::shared_ptr<ChooseUseItem> cui;

    void assignAI() override;
};
