#include "ai/EnemyCharacter.h"

void EnemyCharacter::chooseAItoMoveOutOfSuppression() {
    if (isMarksman) return;
    isAlerted = true;
}
