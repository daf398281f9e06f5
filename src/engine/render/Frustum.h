#pragma once
#include "engine/render/Bounds.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

// The six planes of a view volume, taken from a projection * view matrix, for culling boxes.
struct Frustum {
    struct Plane {
        Vector3 normal;  // points into the volume
        float distance = 0;
    };
    Plane planes[6];  // left, right, bottom, top, near, far

    static Frustum FromMatrix(const Matrix4x4& projectionView);
    // False only when the box lies wholly outside one plane (so some boxes near corners pass).
    bool Intersects(const Bounds& box) const;
};

}  // namespace engine
