/*
 * Answers physics queries by running one cast function over the box colliders and then ordering
 * the contacts by distance. A query's direction is first brought to unit length, so that distances
 * come out in world units, and its ray or sphere is bound into a Cast. Contacts tries that Cast on
 * the registered colliders and walks the scene only if one of them is touched. Nothing is kept
 * between calls.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/World.h"
#include "engine/physics/BoxCasts.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

using Cast = std::function<std::optional<BoxContact>(const OrientedBox&)>;

// Reads the layer through gameObject(), so the collider must have an object; AnyContact checks
// that before calling.
bool MayHit(const BoxCollider& collider, int32_t layerMask, QueryTriggers triggers) {
    return collider.enabled() && Physics::InMask(collider.gameObject()->layer(), layerMask) &&
           !(collider.isTrigger && triggers == QueryTriggers::Ignore);
}

// Whether any collider at all, in a scene or not, gives the cast a contact. The scene walk sees a subset of
// them, so without one it would find nothing; most casts end here without walking every object.
bool AnyContact(int32_t layerMask, QueryTriggers triggers, const Cast& cast) {
    for (BoxCollider* collider : BoxCollider::All())
        if (collider->gameObject() && MayHit(*collider, layerMask, triggers) && cast(collider->worldBox()))
            return true;
    return false;
}

// Every collider the cast may hit, with its contact, in the order of the scene walk.
std::vector<RaycastHit> Contacts(int32_t layerMask, QueryTriggers triggers, const Cast& cast) {
    std::vector<RaycastHit> hits;
    // Colliders touched here are cast against again below, so a Cast must give the same answer
    // each time it is called.
    if (!AnyContact(layerMask, triggers, cast)) return hits;
    for (BoxCollider* collider : World::FindObjectsOfType<BoxCollider>()) {
        if (!MayHit(*collider, layerMask, triggers)) continue;
        if (std::optional<BoxContact> c = cast(collider->worldBox()))
            hits.push_back({c->point, c->normal, c->distance, collider});
    }
    return hits;
}

// min_element returns the first of equal elements, which keeps the walk's order on ties. With no
// hits it returns false and leaves `hit` as the caller passed it.
bool Nearest(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    auto nearest = std::min_element(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    if (nearest == hits.end()) return false;
    hit = *nearest;
    return true;
}

// The unit direction, or none for a zero (or not finite) one.
std::optional<Vector3> Unit(Vector3 direction) {
    float length = direction.magnitude();
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(length > 0.0f) || length == Physics::kUnlimited) return std::nullopt;
    return direction / length;
}

std::vector<RaycastHit> RayContacts(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                    QueryTriggers triggers) {
    std::optional<Vector3> unit = Unit(direction);
    if (!unit) return {};
    return Contacts(layerMask, triggers,
                    [&](const OrientedBox& box) { return BoxCasts::Ray(box, origin, *unit, maxDistance); });
}

}  // namespace

Object* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

bool Physics::InMask(int layer, int32_t layerMask) {
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. Mask 5 (binary 101) sees layers 0 and 2.
    return layer >= 0 && layer < 32 && ((uint32_t(layerMask) >> layer) & 1u) != 0;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      RaycastHit& hit, QueryTriggers triggers) {
    return Nearest(RayContacts(origin, direction, maxDistance, layerMask, triggers), hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit,
                      QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int32_t layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits = RayContacts(origin, direction, maxDistance, layerMask, triggers);
    // Stable, so colliders at equal distances stay in walk order and the first element agrees with
    // what Raycast picks.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         int32_t layerMask, RaycastHit& hit, QueryTriggers triggers) {
    std::optional<Vector3> unit = Unit(direction);
    if (!unit) return false;
    return Nearest(Contacts(layerMask, triggers,
                            [&](const OrientedBox& box) {
                                return BoxCasts::Sphere(box, origin, radius, *unit, maxDistance);
                            }),
                   hit);
}

bool Physics::Linecast(Vector3 from, Vector3 to, int32_t layerMask, RaycastHit& hit, QueryTriggers triggers) {
    Vector3 segment = to - from;
    // The segment serves as direction and its length as the limit: from (0,0,0) to (3,0,4) casts
    // along (0.6,0,0.8) for at most 5. Equal end points give a zero direction and so no hit.
    return Raycast(from, segment, segment.magnitude(), layerMask, hit, triggers);
}

}  // namespace engine
