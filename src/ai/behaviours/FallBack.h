#pragma once
#include "ai/behaviours/Behavior.h"

// Outnumbered, moves back to the nearest covered cell farther from the engaged soldiers.
class FallBack : public Behavior {
public:
    explicit FallBack(EnemyCharacter& e) : Behavior(e) {}
    FallBack(EnemyCharacter& e, float dist) : Behavior(e), maxDistToCover(dist) {}
    float maxDistToCover = 6;
    bool areConditionsMet() override;
    std::unique_ptr<CharacterAI> aiToApply() override;
};
