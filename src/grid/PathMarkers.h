#pragma once
#include <string>

#include "engine/math/Vector3.h"

class PathNodeGraphic;

// Where path markers come from: a marker of a kind ("PathTip", "pathNode", "pathNodeRotation", "TickMark")
// at a point with Euler angles, and back again. Arrow nodes carry a rotation compass.
class PathMarkers {
public:
    static PathNodeGraphic* Spawn(const std::string& typeName, engine::Vector3 position,
                                  engine::Vector3 euler);
    static void Return(PathNodeGraphic* marker);
};
