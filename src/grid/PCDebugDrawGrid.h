#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "grid/GridDebugLine.h"

// An editor aid that draws a fixed ladder of lines: green rungs from height 1 down in steps of 0.1, and one
// red line at height 0.
class PCDebugDrawGrid : public engine::Component {
public:
    std::vector<GridDebugLine> DrawGizmos() const;
};
