#include "mission/RecEventLookoutPing.h"

#include "combat/Character.h"
#include "mission/Bomb.h"

RecEventLookoutPing::RecEventLookoutPing(Character& seen) : seenGuy(&seen) {}

RecEventLookoutPing::RecEventLookoutPing(Bomb& seen) : seenBomb(&seen) {}
