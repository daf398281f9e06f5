#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A box in world space: centre, orientation and half the size along each of the box's own axes.
struct OrientedBox {
    Vector3 center;
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;
};

// A box that the physics casts hit, placed in its object's space: `center` and `size` are in the object's
// local units, so the box moves, turns and scales with the object. The object's layer decides which
// layer masks see it. A trigger is hit like any other box unless a cast asks to ignore triggers.
class BoxCollider : public Component {
public:
    BoxCollider();
    BoxCollider(const BoxCollider& other);
    BoxCollider& operator=(const BoxCollider&) = delete;
    ~BoxCollider() override;

    // Every box collider in existence, in no particular order, whether or not it is in a scene or active:
    // casts look here first and walk the scene only when one of them is touched.
    static const std::vector<BoxCollider*>& All();

    Vector3 center;
    Vector3 size = Vector3::one();
    bool isTrigger = false;

    // The box in world space. A rotated parent with a non-uniform scale would shear the box; the box keeps
    // its right angles and takes the object's world scale along its own axes instead.
    OrientedBox worldBox() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("center", s.center);
        visit("size", s.size);
        visit("isTrigger", s.isTrigger);
        visit("enabled", s, Property<&Component::enabled, &Component::setEnabled>{});
    }

    // Registers the type by name with its stored fields, so templates and scenes written as JSON can hold
    // it. Calling again is harmless.
    static void Register();
};

}  // namespace engine
