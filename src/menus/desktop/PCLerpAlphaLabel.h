#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// A label that pulses: white, its alpha a triangle wave of the game time between 0 and `speed`.
class PCLerpAlphaLabel : public engine::Component {
public:
    float speed = 1;
    engine::Ref<engine::Label> label;

    static float AlphaAt(float time, float speed);

protected:
    void Awake() override;
    void Update() override;
};
