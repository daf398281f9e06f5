#include "mission/RecEventRevealBomb.h"

#include "mission/Bomb.h"

RecEventRevealBomb::RecEventRevealBomb(Bomb& bombToReveal) : bombToReveal(&bombToReveal) {}
