#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4x4& pv) {
    // A point is inside when -w <= x, y, z <= w in clip space; each inequality is a plane made of row 3
    // plus or minus another row.
    Frustum f;
    auto row = [&](int r) { return Vector4(pv(r, 0), pv(r, 1), pv(r, 2), pv(r, 3)); };
    Vector4 w = row(3);
    for (int i = 0; i < 6; ++i) {
        Vector4 r = row(i / 2);
        Vector4 p = (i % 2 == 0) ? w + r : w + r * -1.0f;
        float length = p.xyz().magnitude();
        if (length > 0.0f) p = p * (1.0f / length);
        f.planes[i] = {p.xyz(), p.w};
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : planes) {
        // The box's corner furthest along the plane normal.
        Vector3 e = box.extents;
        float reach = std::fabs(plane.normal.x) * e.x + std::fabs(plane.normal.y) * e.y +
                      std::fabs(plane.normal.z) * e.z;
        if (Vector3::Dot(plane.normal, box.center) + plane.distance + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
