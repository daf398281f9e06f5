/*
 * Stores Refs to shooter and victim; no effect is produced at construction.
 */
#include "mission/RecEventSurpriseShotParticles.h"

#include "combat/Character.h"

RecEventSurpriseShotParticles::RecEventSurpriseShotParticles(Character& shooter, Character& victim) : shooter(&shooter), victim(&victim) {}
