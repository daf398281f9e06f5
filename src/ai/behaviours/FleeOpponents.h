#pragma once
#include "ai/behaviours/Behavior.h"

// Outnumbered, runs to the nearest cell out of the opponents' sight.
class FleeOpponents : public Behavior {
public:
    explicit FleeOpponents(EnemyCharacter& e) : Behavior(e) {}
    FleeOpponents(EnemyCharacter& e, float dist) : Behavior(e), maxDistToGetOutOfSight(dist) {}
    float maxDistToGetOutOfSight = 5;
    bool areConditionsMet() override;
    std::unique_ptr<CharacterAI> aiToApply() override;
};
