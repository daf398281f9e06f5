#include "mission/RecEventGrenadeDamage.h"

#include "combat/Character.h"

RecEventGrenadeDamage::RecEventGrenadeDamage(Character& victim, int32_t damage, bool isCrit) : victim(&victim), damage(damage), isCrit(isCrit) {}
