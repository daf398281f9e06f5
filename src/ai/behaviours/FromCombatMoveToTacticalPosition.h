#pragma once
#include "ai/behaviours/Behavior.h"

// Leaves the firefight for the nearest holding spot of its room that no opponent has a line to.
class FromCombatMoveToTacticalPosition : public Behavior {
public:
    explicit FromCombatMoveToTacticalPosition(EnemyCharacter& e) : Behavior(e) {}
    FromCombatMoveToTacticalPosition(EnemyCharacter& e, float dist)
        : Behavior(e), maxDistToGetOutOfSight(dist) {}
    // Kept with the level data; the holding spots of the room are taken at any distance.
    float maxDistToGetOutOfSight = 5;
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
