/*
 * Identifies the soldier by index, so no character Ref is needed.
 */
#include "mission/RecEventMoraleBoostStart.h"

RecEventMoraleBoostStart::RecEventMoraleBoostStart(int32_t guyIndex) : guyIndex(guyIndex) {}
