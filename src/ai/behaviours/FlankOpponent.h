#pragma once
#include "ai/behaviours/Behavior.h"

// Moves by the shortest path to a cell that flanks an opponent and that at most one soldier sees.
class FlankOpponent : public Behavior {
public:
    explicit FlankOpponent(EnemyCharacter& e) : Behavior(e) {}
    FlankOpponent(EnemyCharacter& e, float dist) : Behavior(e), maxDistToFlank(dist) {}
    float maxDistToFlank = 6;
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
