#pragma once
#include "ai/behaviours/Behavior.h"

// Moves by the shortest path to a cell that flanks an opponent while leaning or in half cover.
class FlankOpponentFromCover : public Behavior {
public:
    explicit FlankOpponentFromCover(EnemyCharacter& e) : Behavior(e) {}
    FlankOpponentFromCover(EnemyCharacter& e, float dist) : Behavior(e), maxDistToFlank(dist) {}
    float maxDistToFlank = 6;
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
