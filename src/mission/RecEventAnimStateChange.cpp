/*
 * Copies both mode values and takes a Ref to the character, leaving his animator alone at
 * construction.
 */
#include "mission/RecEventAnimStateChange.h"

#include "combat/Character.h"

RecEventAnimStateChange::RecEventAnimStateChange(int32_t overrideMode, int32_t crouchMode, Character& myChar) : overrideMode(overrideMode), crouchMode(crouchMode), myChar(&myChar) {}
