#pragma once
#include "combat/StatusEffect.h"
#include "engine/core/Handle.h"

class EnemyCharacter;

// Makes an enemy suffer memory loss for seconds of simulated time: while its knowledge's counter is above
// 0 its position rating ignores what it knows of soldiers and sounds. Overlapping effects stack.
class TemporaryMemoryLoss : public StatusEffect {
public:
    TemporaryMemoryLoss(EnemyCharacter& guyAffected, float lastsFor);

    engine::Ref<EnemyCharacter> enemyAffected;

    void initialEffect() override;
    void effectComplete() override;
};
