/*
 * Identifies the soldier by index, so no character Ref is needed.
 */
#include "mission/RecEventMoraleBoostEnd.h"

RecEventMoraleBoostEnd::RecEventMoraleBoostEnd(int32_t guyIndex) : guyIndex(guyIndex) {}
