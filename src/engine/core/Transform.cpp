/*
 * Converts between local and world values by recursing through parent() up to the root, whose
 * local values are its world values. Only local values are stored, so the world setters first undo
 * the parent's transform.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {
namespace {
// An axis with zero scale gives 0 instead of an infinity or NaN.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float x, float d) { return d == 0.0f ? 0.0f : x / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion q) {
    Transform* p = parent();
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 3, no rotation and position 1, local x = 2 gives 2
    // * 3 + 1 = 7.
    Vector3 inParent = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // Ancestors are undone first, from the root down, then this transform's own steps in reverse:
    // 7 gives (7 - 1) / 3 = 2.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left.
        localRotation_ = localRotation_ * q;
    } else {
        setRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        localRotation_ = localRotation_ * q;
    } else {
        setRotation(q * rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
