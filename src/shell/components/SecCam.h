#pragma once
#include "engine/core/Component.h"

// A security camera's sweep: the yaw swings between the two bounds, `speed` half-sweeps per second of
// game time, each camera at its own random phase.
class SecCam : public engine::Component {
public:
    float lowerBound = -20;
    float upperBound = 20;
    float range = 0;
    float speed = 3;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("lowerBound", s.lowerBound);
        visit("upperBound", s.upperBound);
        visit("speed", s.speed);
    }

    float randOffset = 0;

protected:
    void Start() override;
    void Update() override;
};
