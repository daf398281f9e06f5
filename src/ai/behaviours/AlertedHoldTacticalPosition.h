#pragma once
#include "ai/behaviours/Behavior.h"

// Takes up the best holding spot of its room, watching the doors an opponent may come through.
class AlertedHoldTacticalPosition : public Behavior {
public:
    explicit AlertedHoldTacticalPosition(EnemyCharacter& e) : Behavior(e) {}
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
