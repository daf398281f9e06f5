#pragma once
#include "combat/StatusEffect.h"
#include "engine/core/Handle.h"

class EnemyCharacter;

// Confuses an enemy for seconds of simulated time: raises the random parts of its cell and facing ratings,
// so its choices become more random. Whoever stuns the enemy records the start of the confusion; the end is
// recorded here, in the tick in which the effect runs out.
class TemporaryFuzziness : public StatusEffect {
public:
    TemporaryFuzziness(EnemyCharacter& guyAffected, float modCellAmount, float modAngleAmount,
                       float lastsFor);

    float modCellAmount = 0;
    float modAngleAmount = 0;
    engine::Ref<EnemyCharacter> enemyAffected;

    void initialEffect() override;
    void effectComplete() override;

private:
    void apply(float sign);
};
