#include "grid/GridMeshData.h"

#include <algorithm>

void GridMeshData::StripEdges(const std::vector<engine::Vector3>& centre, float width,
                              std::vector<engine::Vector3>& left, std::vector<engine::Vector3>& right) {
    left.clear();
    right.clear();
    const size_t n = centre.size();
    const float half = width / 2;
    engine::Vector3 along{0, 0, 1};
    for (size_t i = 0; i < n; ++i) {
        // The direction through the point from its neighbours keeps the width square to the path on bends.
        engine::Vector3 d = centre[std::min(i + 1, n - 1)] - centre[i > 0 ? i - 1 : 0];
        d.y = 0;
        if (d.magnitude() > 1e-6f) along = d.normalized();
        const engine::Vector3 side{along.z, 0, -along.x};
        left.push_back(centre[i] + side * half);
        right.push_back(centre[i] - side * half);
    }
}

void GridMeshData::SetStrip(const std::vector<engine::Vector3>& left,
                            const std::vector<engine::Vector3>& right, bool alternateV) {
    Clear();
    const size_t rows = std::min(left.size(), right.size());
    for (size_t r = 0; r < rows; ++r) {
        const float v = alternateV && r % 2 == 1 ? 1.0f : 0.0f;
        vertices.push_back(left[r]);
        vertices.push_back(right[r]);
        uv.push_back({0, v});
        uv.push_back({alternateV ? 1.0f : 0.0f, v});
    }
    // With the left edge toward +x of a run along +z, (left, right, next right) and (left, next right,
    // next left) both face up, the side that is drawn.
    for (int32_t r = 0; r + 1 < int32_t(rows); ++r) {
        const int32_t c = 2 * r;
        triangles.insert(triangles.end(), {c, c + 1, c + 3, c, c + 3, c + 2});
    }
}
