/*
 * Starts an enemy's memory loss at construction and ends it at completion, through a handle of the
 * enemy's own type because the knowledge is reached through EnemyCharacter.
 */
#include "combat/TemporaryMemoryLoss.h"

#include "ai/EnemyCharacter.h"

TemporaryMemoryLoss::TemporaryMemoryLoss(EnemyCharacter& guyAffected, float lastsFor)
    : StatusEffect(guyAffected, lastsFor), enemyAffected(&guyAffected) {
    neverEnds = false;
    TemporaryMemoryLoss::initialEffect();
}

void TemporaryMemoryLoss::initialEffect() {
    StatusEffect::initialEffect();
    if (EnemyCharacter* enemy = enemyAffected.get()) enemy->knowledge.sufferMemoryLoss();
}

void TemporaryMemoryLoss::effectComplete() {
    StatusEffect::effectComplete();
    // One recovery for the one loss suffered above.
    if (EnemyCharacter* enemy = enemyAffected.get()) enemy->knowledge.recoverFromMemoryLoss();
}
