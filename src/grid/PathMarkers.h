#pragma once
#include <string>

#include "engine/math/Vector3.h"

class PathNodeGraphic;
class PooledObject;

// Where path markers come from: the scene's pools by type name ("PathTip", "pathNode", "pathNodeRotation",
// "TickMark"), at a point with Euler angles, and back again. Without a pool for the type (a
// scene without a pool manager, such as a test) a plain marker is made instead and destroyed on return.
// Arrow nodes carry a rotation compass.
class PathMarkers {
public:
    static PathNodeGraphic* Spawn(const std::string& typeName, engine::Vector3 position,
                                  engine::Vector3 euler);
    static void Return(PathNodeGraphic* marker);
    // Back to its pool, or destroyed when it came from none (any pooled marker, the time labels too).
    static void GiveBack(PooledObject* object);
};
