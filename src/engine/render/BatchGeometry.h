#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// Triangles being assembled into a static batch: every vertex has all attributes, and vertices that no
// triangle uses any more are dropped when the mesh is made.
struct BatchGeometry {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;

    int32_t AddVertex(Vector3 position, Vector3 normal, Vector2 texture, Color color);
    std::shared_ptr<Mesh> ToMesh(const std::string& name) const;
};

}  // namespace engine
