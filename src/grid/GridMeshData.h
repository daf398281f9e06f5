#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A mesh built by the grid code (the fog over the grid, path ribbons) as plain data for the renderer to
// draw: vertices with optional colours and texture coordinates, and triangles as index triples. `version`
// counts every change so the renderer uploads only what changed.
struct GridMeshData {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
    std::string material;
    uint32_t version = 0;

    size_t triangleCount() const { return triangles.size() / 3; }
    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
        ++version;
    }

    // The two edges of a flat ribbon `width` across along `centre`, each point pushed out across the
    // path's direction there on the floor plane: toward +x for a run along +z goes to `left`.
    static void StripEdges(const std::vector<engine::Vector3>& centre, float width,
                           std::vector<engine::Vector3>& left, std::vector<engine::Vector3>& right);
    // Replaces the mesh with a strip of quads between consecutive edge rows (vertex 2r on the left edge,
    // 2r + 1 on the right), both triangles of every quad facing up. Texture coordinates run 0 to 1
    // across; along the strip v alternates 0, 1 from row to row when `alternateV`, else stays 0.
    void SetStrip(const std::vector<engine::Vector3>& left, const std::vector<engine::Vector3>& right,
                  bool alternateV);
};
