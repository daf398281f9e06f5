#include "mission/RecEventHideCharacter.h"

#include "combat/Character.h"

RecEventHideCharacter::RecEventHideCharacter(Character& guyToHide) : guyToHide(&guyToHide) {}
