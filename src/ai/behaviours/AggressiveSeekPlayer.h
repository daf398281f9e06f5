#pragma once
#include "ai/behaviours/Behavior.h"

// Moves to the best-rated cell its whole move reaches, looking out half way.
class AggressiveSeekPlayer : public Behavior {
public:
    explicit AggressiveSeekPlayer(EnemyCharacter& e) : Behavior(e) {}
    AggressiveSeekPlayer(EnemyCharacter& e, float dist) : Behavior(e), maxDistToSeek(dist) {}
    // Kept with the level data; the search reaches as far as the enemy can move.
    float maxDistToSeek = 6;
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
