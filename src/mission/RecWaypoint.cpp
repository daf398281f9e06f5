/*
 * Formats a sample for reading, leaving out its cell, movement direction and flags.
 */
#include "mission/RecWaypoint.h"

#include "engine/math/Numbers.h"

std::string RecWaypoint::ToString() const {
    return engine::Numbers::Format(locX) + " " + engine::Numbers::Format(locZ) + " " +
           engine::Numbers::Format(directionOfView);
}
