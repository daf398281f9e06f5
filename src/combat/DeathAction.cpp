/*
 * Builds the record of a bomb's defusal, leaving victim unset.
 */
#include "combat/DeathAction.h"

#include "mission/Bomb.h"

DeathAction::DeathAction(Character::damageType type, Character& defuser, Bomb& defused)
    : damType(type), shooter(&defuser), bomb(&defused) {}
