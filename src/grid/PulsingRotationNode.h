#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

// Pulses a rotation marker on the real-time clock, so it keeps moving while planning holds the game's time:
// the tint goes from grey toward white and `top` grows by up to half, once a second.
class PulsingRotationNode : public engine::Component {
public:
    // The tint every renderer of the marker carries now ("_TintColor").
    engine::Color tint{0.5f, 0.5f, 0.5f, 1};
    // The renderers that pulse; none listed means every renderer of the marker.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Object> top;

protected:
    void Update() override;
};
