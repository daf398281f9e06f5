#include "mission/RecEventMedpackUsed.h"

#include "combat/Character.h"

RecEventMedpackUsed::RecEventMedpackUsed(Character& healee, int32_t healAmount) : healee(&healee), healAmount(healAmount) {}
