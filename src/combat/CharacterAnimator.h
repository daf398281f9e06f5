#pragma once
#include "engine/core/Component.h"

// Feeds a speed (0 to 1) and a direction (-180 to 180 degrees) to the model's animation controller. No
// battle code sets them.
class CharacterAnimator : public engine::Component {
public:
    float speed = 0;
    float direction = 0;

    // Clamps both values into their ranges and stores them (each frame, before they reach the animator).
    void ClampValues();

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("speed", s.speed);
        visit("direction", s.direction);
    }

protected:
    // Each frame: the clamped values, damped, into the object's animator (speed over 0.1 s, direction over
    // 0.3 s).
    void Update() override;
};
