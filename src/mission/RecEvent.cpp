#include "mission/RecEvent.h"

#include "combat/Character.h"

RecEventRevealEnemy::RecEventRevealEnemy(Character& c) : enemy(&c) {}

RecEventDbno::RecEventDbno(Character& c) : victim(&c) {}

RecEventDeath::RecEventDeath(Character& c, Character* by) : victim(&c), shooter(by) {}
