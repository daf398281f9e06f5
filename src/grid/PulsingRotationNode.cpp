/*
 * Each update derives one pulse value from the clock and drives both tint and scale with it,
 * keeping them in step.
 */
#include "grid/PulsingRotationNode.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "shell/VykTimer.h"

void PulsingRotationNode::Update() {
    VykTimer::Tick();
    // Runs 0 to 0.5 and back: at time 0.75 p is 0.25, giving grey 0.625 and scale 1.25.
    float p = engine::Mathf::PingPong(VykTimer::time, 0.5f);
    tint = engine::Color::Lerp({0.5f, 0.5f, 0.5f, 1}, engine::Color::white(), p);
    if (engine::Object* t = top.get()) t->transform().setLocalScale(engine::Vector3::one() * (1 + p));
    auto pulse = [this](engine::Renderer& r) { r.material()->SetColor("_TintColor", tint); };
    if (renderers.empty()) {
        for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>()) pulse(*r);
    } else {
        for (auto& r : renderers)
            if (r) pulse(*r);
    }
}
