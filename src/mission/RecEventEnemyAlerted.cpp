#include "mission/RecEventEnemyAlerted.h"

#include "ai/EnemyCharacter.h"
#include "mission/PlaybackShow.h"

RecEventEnemyAlerted::RecEventEnemyAlerted(EnemyCharacter& myChar) : myChar(&myChar) {}

void RecEventEnemyAlerted::execute() {
    if (EnemyCharacter* enemy = myChar.get()) PlaybackShow::lookOf(*enemy).idleEnded = true;
}
