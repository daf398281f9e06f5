#include "shell/components/GradientFlicker.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void GradientFlicker::Awake() {
    r = GetComponent<engine::Renderer>();
}

void GradientFlicker::Update() {
    engine::Renderer* renderer = r.get();
    if (!renderer || !renderer->enabled()) return;
    // A bounce time of 0 would divide by zero; the colour then rests at the upper bound.
    float t = bounceTime > 0.0f ? engine::Mathf::PingPong(engine::Time::time() / bounceTime, 1.0f) : 0.0f;
    renderer->material()->SetColor("_TintColor", engine::Color::Lerp(upperBound, lowerBound, t));
}
