#include "engine/physics/BoxCasts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Casts are worked out in the box's own frame, where the box is centred on the origin and axis-aligned.
using Vec = std::array<float, 3>;

Vec ToVec(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 ToVector3(const Vec& v) {
    return {v[0], v[1], v[2]};
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Entry {
    float t;
    Vec normal;
};

// The slab test: where the ray enters the box of half extents h; none when it misses, when the box lies
// behind it, or when it starts inside.
std::optional<Entry> EnterBox(const Vec& o, const Vec& d, const Vec& h) {
    float tNear = -kInfinity, tFar = kInfinity;
    Vec normal{};
    for (size_t a = 0; a < 3; ++a) {
        if (d[a] == 0.0f) {
            if (o[a] < -h[a] || o[a] > h[a]) return std::nullopt;
            continue;
        }
        float t1 = (-h[a] - o[a]) / d[a], t2 = (h[a] - o[a]) / d[a];
        float enter = std::min(t1, t2), exit = std::max(t1, t2);
        if (enter > tNear) {
            tNear = enter;
            normal = {};
            normal[a] = d[a] > 0.0f ? -1.0f : 1.0f;
        }
        tFar = std::min(tFar, exit);
    }
    if (tNear > tFar || tNear < 0.0f) return std::nullopt;
    return Entry{tNear, normal};
}

// The first t >= 0 at which the ray comes within r of the line through p0 along axis a (the other two
// coordinates measured from p0), with that point's coordinate along a inside [-h[a], h[a]].
std::optional<Entry> EnterEdgeCylinder(const Vec& o, const Vec& d, const Vec& h, size_t a, const Vec& p0,
                                       float r) {
    size_t b = (a + 1) % 3, c = (a + 2) % 3;
    float pb = o[b] - p0[b], pc = o[c] - p0[c];
    float qa = d[b] * d[b] + d[c] * d[c];
    if (qa == 0.0f) return std::nullopt;  // along the edge: the boxes and corner spheres meet it first
    float qb = pb * d[b] + pc * d[c];
    float qc = pb * pb + pc * pc - r * r;
    float disc = qb * qb - qa * qc;
    if (disc < 0.0f) return std::nullopt;
    float t = (-qb - std::sqrt(disc)) / qa;
    float along = o[a] + d[a] * t;
    if (t < 0.0f || along < -h[a] || along > h[a]) return std::nullopt;
    Vec normal{};
    normal[b] = (pb + d[b] * t) / r;
    normal[c] = (pc + d[c] * t) / r;
    return Entry{t, normal};
}

std::optional<Entry> EnterSphere(const Vec& o, const Vec& d, const Vec& centre, float r) {
    Vec p{o[0] - centre[0], o[1] - centre[1], o[2] - centre[2]};
    float qa = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    float qb = p[0] * d[0] + p[1] * d[1] + p[2] * d[2];
    float qc = p[0] * p[0] + p[1] * p[1] + p[2] * p[2] - r * r;
    float disc = qb * qb - qa * qc;
    if (qa == 0.0f || disc < 0.0f) return std::nullopt;
    float t = (-qb - std::sqrt(disc)) / qa;
    if (t < 0.0f) return std::nullopt;
    return Entry{t, {(p[0] + d[0] * t) / r, (p[1] + d[1] * t) / r, (p[2] + d[2] * t) / r}};
}

Vec Clamp(const Vec& v, const Vec& h) {
    return {std::clamp(v[0], -h[0], h[0]), std::clamp(v[1], -h[1], h[1]), std::clamp(v[2], -h[2], h[2])};
}

float SquaredDistance(const Vec& a, const Vec& b) {
    float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}

// The swept sphere's first contact: the ray of its centre against the box grown by r, which is the union
// of the box grown along each axis alone, a cylinder round each edge and a sphere on each corner. The
// union's first point is the earliest entry into any of its parts.
std::optional<Entry> EnterRoundedBox(const Vec& o, const Vec& d, const Vec& h, float r) {
    std::optional<Entry> best;
    auto keep = [&](const std::optional<Entry>& e) {
        if (e && (!best || e->t < best->t)) best = e;
    };
    for (size_t a = 0; a < 3; ++a) {
        Vec grown = h;
        grown[a] += r;
        keep(EnterBox(o, d, grown));
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                Vec corner{sx * h[0], sy * h[1], sz * h[2]};
                keep(EnterSphere(o, d, corner, r));
                // The four corners on an axis's low side each start one edge along it: twelve in all.
                for (size_t a = 0; a < 3; ++a)
                    if (corner[a] <= 0.0f) keep(EnterEdgeCylinder(o, d, h, a, corner, r));
            }
    return best;
}

}  // namespace

namespace BoxCasts {

std::optional<BoxContact> Ray(const OrientedBox& box, Vector3 origin, Vector3 direction, float maxDistance) {
    Quaternion toLocal = Quaternion::Inverse(box.rotation);
    std::optional<Entry> e =
        EnterBox(ToVec(toLocal * (origin - box.center)), ToVec(toLocal * direction), ToVec(box.halfExtents));
    if (!e || !(e->t <= maxDistance)) return std::nullopt;  // a NaN limit reaches nothing
    return BoxContact{e->t, box.rotation * ToVector3(e->normal), origin + direction * e->t};
}

std::optional<BoxContact> Sphere(const OrientedBox& box, Vector3 origin, float radius, Vector3 direction,
                                 float maxDistance) {
    if (!(radius > 0.0f)) return Ray(box, origin, direction, maxDistance);
    Quaternion toLocal = Quaternion::Inverse(box.rotation);
    Vec o = ToVec(toLocal * (origin - box.center)), d = ToVec(toLocal * direction);
    Vec h = ToVec(box.halfExtents);
    if (SquaredDistance(o, Clamp(o, h)) < radius * radius) return std::nullopt;  // overlapping at the start
    std::optional<Entry> e = EnterRoundedBox(o, d, h, radius);
    if (!e || !(e->t <= maxDistance)) return std::nullopt;  // a NaN limit reaches nothing
    Vec centre{o[0] + d[0] * e->t, o[1] + d[1] * e->t, o[2] + d[2] * e->t};
    Vec touch = Clamp(centre, h);
    // The normal points from the touching point to the sphere's centre; the part's own normal when they meet.
    Vector3 normal = ToVector3(centre) - ToVector3(touch);
    float length = normal.magnitude();
    normal = length > 0.0f ? normal / length : ToVector3(e->normal);
    return BoxContact{e->t, box.rotation * normal, box.center + box.rotation * ToVector3(touch)};
}

}  // namespace BoxCasts

}  // namespace engine
