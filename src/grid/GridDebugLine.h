#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// One line of an editor drawing (grid outlines, debug ladders); a debug drawer shows them.
struct GridDebugLine {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color color;
};
