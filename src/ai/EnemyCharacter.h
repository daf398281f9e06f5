#pragma once
#include <optional>
#include <vector>

#include "combat/Character.h"
#include "engine/math/Vector3.h"

class GridCell;

// An enemy fighter. The grid reads its reveal and patrol flags; its decisions come with the enemy AI.
class EnemyCharacter : public Character {
public:
    struct PatrolInfo {
        std::vector<engine::Vector3> patrolPoints;
        bool doesPatrol = false;
    };

    EnemyCharacter() { myAlignment = alignment::enemy; }

    bool doesntRevealWithRoom = false;
    bool isAlerted = false;
    bool isMarksman = false;
    std::optional<PatrolInfo> myPatrolInfo;

    // A marksman holds still; any other enemy becomes alerted and sets out of the suppression (the choice of
    // where to go comes with the enemy's decisions).
    virtual void chooseAItoMoveOutOfSuppression();
    // A sound reached the enemy from the source cell (what it makes of it comes with the enemy's knowledge).
    virtual void hearSound(GridCell& /*source*/, bool /*canShareWithEnemies*/) {}
};
