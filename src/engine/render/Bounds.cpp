/*
 * Box arithmetic on a centre and half size. Operations that move faces convert to corners, work
 * there and convert back through SetMinMax, while the queries compare corners directly.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
}  // namespace

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// For one axis from 2 to 6 the half size is 2 and the centre 4. Corners given in the wrong order
// leave a negative half size.
void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

// The present box is kept as part of the result, so a box around a set of points has to start at
// one of them.
void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Min(min(), point), Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Min(min(), other.min()), Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // The amount is added to the whole size: with 2, each face moves out by 1.
    extents += Vector3::one() * (amount * 0.5f);
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: clip the ray's parameter range against each pair of parallel faces.
    float tNear = 0.0f, tFar = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    Vector3 loV = min(), hiV = max();
    const float lo[3] = {loV.x, loV.y, loV.z}, hi[3] = {hiV.x, hiV.y, hiV.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it misses unless its origin lies
        // between them; this also avoids dividing by almost zero.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - origin[i]) / dir[i], t1 = (hi[i] - origin[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        // tNear starts at 0, so a box wholly behind the origin ends with tFar below it and is a
        // miss.
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    distance = tNear;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    // Clamps each axis on its own; a point inside the box comes back unchanged.
    return Max(min(), Min(max(), p));
}

}  // namespace engine
