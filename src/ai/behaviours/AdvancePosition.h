#pragma once
#include <cstdint>

#include "ai/behaviours/Behavior.h"

// Healthy and backed up, moves by the shortest path to a covered cell nearer the engaged soldiers.
class AdvancePosition : public Behavior {
public:
    explicit AdvancePosition(EnemyCharacter& e) : Behavior(e) {}
    AdvancePosition(EnemyCharacter& e, float dist, int32_t threshold)
        : Behavior(e), maxDistToCover(dist), healthTooLowThreshold(threshold) {}
    float maxDistToCover = 6;
    int32_t healthTooLowThreshold = 10;
    bool areConditionsMet() override;
    std::unique_ptr<CharacterAI> aiToApply() override;
};
