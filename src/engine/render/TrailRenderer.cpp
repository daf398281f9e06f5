#include "engine/render/TrailRenderer.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::Clear() {
    positions_.clear();
    stamps_.clear();
}

void TrailRenderer::LateUpdate() {
    useWorldSpace = true;  // the points are recorded in world space
    float now = Time::time();
    // Oldest points sit at the back.
    while (!stamps_.empty() && now - stamps_.back() > time) {
        stamps_.pop_back();
        positions_.pop_back();
    }
    if (!emitting) return;
    Vector3 here = gameObject()->transform().position();
    if (!positions_.empty() && Vector3::Distance(positions_.front(), here) < minVertexDistance) return;
    positions_.insert(positions_.begin(), here);
    stamps_.insert(stamps_.begin(), now);
}

}  // namespace engine
