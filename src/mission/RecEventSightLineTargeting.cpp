#include "mission/RecEventSightLineTargeting.h"

#include "ai/EnemyCharacter.h"

RecEventSightLineTargeting::RecEventSightLineTargeting(EnemyCharacter& shooter, Character* target) : shooter(&shooter), target(target) {}
