#pragma once
#include "mission/Zone.h"

// A zone of a level layout, read only by the level tools.
class ArchetypeZone : public Zone {};
