/*
 * Building the record only stores a Ref; the enemy is not changed then.
 */
#include "mission/RecEventEnemyAlerted.h"

#include "ai/EnemyCharacter.h"

RecEventEnemyAlerted::RecEventEnemyAlerted(EnemyCharacter& myChar) : myChar(&myChar) {}
