#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

class BoxCollider;
class Object;

// Whether a cast hits trigger colliders. Engines of this kind hit them unless asked not to, and the game
// relies on that: a broken door is a trigger on the passable-grid layer that the pointer must still pick.
enum class QueryTriggers { Hit, Ignore };

struct RaycastHit {
    Vector3 point;   // on the collider's surface
    Vector3 normal;  // the surface's outward normal there
    float distance = 0;
    BoxCollider* collider = nullptr;

    Object* gameObject() const;
};

// Casts against the box colliders of the loaded and persistent scenes. A collider counts when it is
// enabled, its object is active in the hierarchy and the object's layer (0..31) has its bit set in the
// layer mask (-1: every layer). Directions need not be of unit length; a zero direction hits nothing.
// A cast starting inside a collider (or, for a sphere, overlapping it) does not hit that collider.
// Colliders are found by walking the scene, so there is no physics state to keep or reset; at equal
// distances the collider met first in that walk wins.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                        RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Hit);
    static bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider the ray hits within maxDistance, nearest first, one hit per collider.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              int32_t layerMask, QueryTriggers triggers = QueryTriggers::Hit);
    // A sphere of the radius moved along the direction: the nearest collider it touches within maxDistance.
    // The hit's distance is how far the centre travelled; its point is where the sphere touches the box.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                           int32_t layerMask, RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Hit);
    // The first collider on the segment from `from` to `to`.
    static bool Linecast(Vector3 from, Vector3 to, int32_t layerMask, RaycastHit& hit,
                         QueryTriggers triggers = QueryTriggers::Hit);

    // Whether objects on the layer are seen by the mask; layers outside 0..31 never are.
    static bool InMask(int layer, int32_t layerMask);
};

}  // namespace engine
