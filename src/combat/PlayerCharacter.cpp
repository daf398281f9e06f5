#include "combat/PlayerCharacter.h"

bool PlayerCharacter::isOutOfTheGame() const {
    return isDead() || isExtracted || myCondition == condition::permadead ||
           (myCondition == condition::dbno && timeDeadFor < 5.0f);
}
