#pragma once
#include "ai/behaviours/Behavior.h"

// Moves to the nearest cell in full cover from the engaged soldiers, else in half cover.
class SeekCover : public Behavior {
public:
    explicit SeekCover(EnemyCharacter& e) : Behavior(e) {}
    SeekCover(EnemyCharacter& e, float dist) : Behavior(e), maxDistToCover(dist) {}
    float maxDistToCover = 5;
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
