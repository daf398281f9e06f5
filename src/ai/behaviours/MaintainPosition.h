#pragma once
#include "ai/behaviours/Behavior.h"

// Stays put facing as it does; always yields, so a list ending with it always decides.
class MaintainPosition : public Behavior {
public:
    explicit MaintainPosition(EnemyCharacter& e) : Behavior(e) {}
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
