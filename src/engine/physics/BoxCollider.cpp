#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    Vector3 scaled = Vector3::Scale(size, t.lossyScale());
    return {t.TransformPoint(center),
            t.rotation(),
            {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f}};
}

void BoxCollider::Register() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
