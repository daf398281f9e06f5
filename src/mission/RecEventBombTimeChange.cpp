/*
 * Copies the bomb's remaining time at construction, so later ticks leave this record's value
 * alone.
 */
#include "mission/RecEventBombTimeChange.h"

#include "mission/Bomb.h"

RecEventBombTimeChange::RecEventBombTimeChange(Bomb& bomb) : bomb(&bomb), timeLeft(bomb.timeLeftToDefuse) {}
