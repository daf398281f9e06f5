/*
 * Adds two amounts to an enemy's fuzziness weights at construction and takes the same amounts off
 * at completion, so overlapping effects sum and each removes its own share.
 */
#include "combat/TemporaryFuzziness.h"

#include <memory>

#include "ai/EnemyCharacter.h"
#include "mission/GameRecording.h"
#include "mission/RecEventBecomeConfused.h"

TemporaryFuzziness::TemporaryFuzziness(EnemyCharacter& guyAffected, float cellAmount, float angleAmount,
                                       float lastsFor)
    : StatusEffect(guyAffected, lastsFor),
      modCellAmount(cellAmount),
      modAngleAmount(angleAmount),
      enemyAffected(&guyAffected) {
    neverEnds = false;
    // Takes hold at once; calling it again would add the amounts twice but subtract them once.
    TemporaryFuzziness::initialEffect();
}

// With modCellAmount 0.5, sign 1 adds 0.5 and sign -1 removes it; the amounts must not change in
// between.
void TemporaryFuzziness::apply(float sign) {
    EnemyCharacter* enemy = enemyAffected.get();
    if (!enemy) return;
    enemy->personality->cellFuzzinessWeight += sign * modCellAmount;
    enemy->personality->angleFuzzinessWeight += sign * modAngleAmount;
}

void TemporaryFuzziness::initialEffect() {
    StatusEffect::initialEffect();
    apply(1);
}

void TemporaryFuzziness::effectComplete() {
    StatusEffect::effectComplete();
    apply(-1);
    if (EnemyCharacter* enemy = enemyAffected.get())
        GameRecording::AddEvent(std::make_unique<RecEventBecomeConfused>(*enemy, false));
}
