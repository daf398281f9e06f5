#pragma once
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

// An axis-aligned box as centre and half size (extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows the box to hold the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount);

    // Faces count as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to where it enters the box (0 when it starts inside); false on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    Vector3 ClosestPoint(Vector3 point) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
