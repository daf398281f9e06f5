#include "grid/PCDebugDrawGrid.h"

std::vector<GridDebugLine> PCDebugDrawGrid::DrawGizmos() const {
    std::vector<GridDebugLine> lines;
    // The height steps in single precision, so the last rung lies near -0.9, not on it.
    for (float h = 1.0f; h > -1.0f; h -= 0.1f)
        lines.push_back({{-2, h, 0.2f}, {2, h, 0.2f}, engine::Color::green()});
    lines.push_back({{-2, 0, 0.2f}, {2, 0, 0.2f}, engine::Color::red()});
    return lines;
}
