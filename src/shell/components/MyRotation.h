#pragma once
#include "engine/core/Component.h"

// Turns its object about its own x and y axes, in degrees per second of game time.
class MyRotation : public engine::Component {
public:
    float xRotation = 0;
    float yRotation = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("xRotation", s.xRotation);
        visit("yRotation", s.yRotation);
    }

protected:
    void Update() override;
};
