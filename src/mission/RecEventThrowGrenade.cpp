#include "mission/RecEventThrowGrenade.h"

#include "combat/Character.h"
#include "combat/equipment/Grenade.h"

RecEventThrowGrenade::RecEventThrowGrenade() = default;
