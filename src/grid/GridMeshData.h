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
};
