/*
 * Inverts 2D affine maps and builds them from an object's 3D transform.
 */
#include "engine/ui/UiAffine.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool UiAffine::Invert(UiAffine& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    // `out` must be a different object from this one, because a, b, c and d are still read after
    // out.a is written.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // The translation is undone through the inverted axes: a scale of 2 with tx = 10 gives out.a =
    // 0.5 and out.tx = -5.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

UiAffine UiAffine::FromLocal(const Transform& transform) {
    Vector3 p = transform.localPosition();
    Vector3 s = transform.localScale();
    Quaternion q = transform.localRotation();
    if (q == Quaternion::identity()) return {s.x, 0, 0, s.y, p.x, p.y};
    // The rotated axes projected onto the canvas plane.
    Vector3 xAxis = q * Vector3(s.x, 0, 0);
    Vector3 yAxis = q * Vector3(0, s.y, 0);
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, p.x, p.y};
}

}  // namespace engine
