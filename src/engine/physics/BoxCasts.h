#pragma once
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

// Where a cast first touches a box: the distance travelled along the cast, the surface normal there and
// the touching point on the box's surface.
struct BoxContact {
    float distance = 0;
    Vector3 normal;
    Vector3 point;
};

// The geometry behind the physics casts, on one box. `direction` must be of unit length. A cast that
// starts inside the box (or, for a sphere, overlapping it) does not hit it, so a cast leaving a body
// passes out of it; one that starts on the surface and moves inwards hits at distance 0. A contact
// farther than maxDistance is none.
namespace BoxCasts {
std::optional<BoxContact> Ray(const OrientedBox& box, Vector3 origin, Vector3 direction, float maxDistance);
// A sphere of the radius moved from origin along direction; a radius of zero or less casts a ray.
std::optional<BoxContact> Sphere(const OrientedBox& box, Vector3 origin, float radius, Vector3 direction,
                                 float maxDistance);
}  // namespace BoxCasts

}  // namespace engine
