#include "grid/PulsingRotationNode.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void PulsingRotationNode::Update() {
    float p = engine::Mathf::PingPong(engine::Time::realtimeSinceStartup(), 0.5f);
    tint = engine::Color::Lerp({0.5f, 0.5f, 0.5f, 1}, engine::Color::white(), p);
    if (engine::Object* t = top.get()) t->transform().setLocalScale(engine::Vector3::one() * (1 + p));
}
