#include "mission/RecEventRevive.h"

#include "combat/Character.h"

RecEventRevive::RecEventRevive(Character& guyRevived, int32_t healthOnRevive) : guyRevived(&guyRevived), healthOnRevive(healthOnRevive) {}
