#include "mission/RecEventBecomeConfused.h"

#include "ai/EnemyCharacter.h"

RecEventBecomeConfused::RecEventBecomeConfused(EnemyCharacter& v, bool e) : victim(&v), enable(e) {}
