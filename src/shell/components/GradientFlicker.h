#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

// Swings the "_TintColor" of its renderer's own material between two colours and back, every
// 2 x `bounceTime` seconds of game time, while the renderer is enabled.
class GradientFlicker : public engine::Component {
public:
    engine::Color upperBound{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color lowerBound{0.5f, 0.5f, 0.5f, 0.2f};
    float bounceTime = 0.1f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("upperBound", s.upperBound);
        visit("lowerBound", s.lowerBound);
        visit("bounceTime", s.bounceTime);
    }

    engine::Ref<engine::Renderer> r;

protected:
    void Awake() override;
    void Update() override;
};
