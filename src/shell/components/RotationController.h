#pragma once
#include "engine/core/Component.h"

// Spins its object about its own axes, in degrees per second of game time.
class RotationController : public engine::Component {
public:
    float speedX = 20;
    float speedY = 30;
    float speedZ = 40;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("speedX", s.speedX);
        visit("speedY", s.speedY);
        visit("speedZ", s.speedZ);
    }

protected:
    void Update() override;
};
