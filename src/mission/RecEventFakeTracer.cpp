#include "mission/RecEventFakeTracer.h"

#include "combat/Character.h"

RecEventFakeTracer::RecEventFakeTracer(Character& shooter) : shooter(&shooter) {}
