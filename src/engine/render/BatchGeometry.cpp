/*
 * Collects vertices in parallel arrays and copies the ones in use into a new mesh, leaving the
 * collected geometry unchanged.
 */
#include "engine/render/BatchGeometry.h"

#include "engine/render/Mesh.h"

namespace engine {

// The arrays grow together, so the returned index is valid in each of them.
int32_t BatchGeometry::AddVertex(Vector3 position, Vector3 normal, Vector2 texture, Color color) {
    positions.push_back(position);
    normals.push_back(normal);
    uv.push_back(texture);
    colors.push_back(color);
    return int32_t(positions.size() - 1);
}

std::shared_ptr<Mesh> BatchGeometry::ToMesh(const std::string& name) const {
    // Old index to new, -1 until a triangle first uses the vertex. Triangles {5, 2, 5} become {0,
    // 1, 0}, with old vertex 5 stored first. Each index must lie within the arrays.
    std::vector<int32_t> remap(positions.size(), -1);
    std::vector<Vector3> p, n;
    std::vector<Vector2> t;
    std::vector<Color> c;
    std::vector<int32_t> indices;
    indices.reserve(triangles.size());
    for (int32_t v : triangles) {
        if (remap[size_t(v)] < 0) {
            remap[size_t(v)] = int32_t(p.size());
            p.push_back(positions[size_t(v)]);
            n.push_back(normals[size_t(v)]);
            t.push_back(uv[size_t(v)]);
            c.push_back(colors[size_t(v)]);
        }
        indices.push_back(remap[size_t(v)]);
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->setVertices(std::move(p));
    mesh->setNormals(std::move(n));
    mesh->setUv(std::move(t));
    mesh->setColors(std::move(c));
    mesh->setTriangles(std::move(indices));
    return mesh;
}

}  // namespace engine
