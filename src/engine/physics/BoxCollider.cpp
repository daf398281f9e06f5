/*
 * Keeps one process-wide list of living box colliders and works out each one's box in world space.
 * Constructors add the collider and the destructor takes it out, so the raw pointers that All()
 * hands out stay valid exactly as long as their colliders.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Kept by the colliders' own constructors and destructors, so it empties itself as they die.
std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

BoxCollider::BoxCollider() {
    Registry().push_back(this);
}

BoxCollider::BoxCollider(const BoxCollider& other)
    : Component(other), center(other.center), size(other.size), isTrigger(other.isTrigger) {
    Registry().push_back(this);
}

BoxCollider::~BoxCollider() {
    std::vector<BoxCollider*>& colliders = Registry();
    // Order carries no meaning, so the last pointer fills the gap instead of shifting the rest:
    // removing A from {A, B, C} leaves {C, B}.
    auto it = std::find(colliders.begin(), colliders.end(), this);
    if (it == colliders.end()) return;
    *it = colliders.back();
    colliders.pop_back();
}

const std::vector<BoxCollider*>& BoxCollider::All() {
    return Registry();
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    // A mirrored scale gives a negative product, hence the fabs below: size 2 at scale -3 gives
    // half extent 3.
    Vector3 scaled = Vector3::Scale(size, t.lossyScale());
    return {t.TransformPoint(center),
            t.rotation(),
            {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f}};
}

void BoxCollider::Register() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
