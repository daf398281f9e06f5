#pragma once
#include <vector>

#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

class Character;

// Use the selected consumable: an energy drink on oneself, a medpack on the chosen soldiers, a sniper
// strike on the first chosen enemy.
class UseItem : public Tactic {
public:
    explicit UseItem(PlayerCharacter& person);
    UseItem(const UseItem& old);

    std::vector<engine::Ref<Character>> targetCharacters;

    void assignAI() override;
};
