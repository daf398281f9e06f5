#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// An editor drawing as data: lines and wire spheres in world space, which a developer overlay shows.
struct Gizmos {
    struct Line {
        Vector3 from, to;
        Color color;
    };
    struct WireSphere {
        Vector3 centre;
        float radius = 1;
        Color color;
    };
    std::vector<Line> lines;
    std::vector<WireSphere> spheres;

    void AddLine(Vector3 from, Vector3 to, Color color) { lines.push_back({from, to, color}); }
    void AddWireSphere(Vector3 centre, float radius, Color color) {
        spheres.push_back({centre, radius, color});
    }
};

}  // namespace engine
