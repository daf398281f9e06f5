#pragma once
#include "engine/core/Component.h"

// Freezes its object's particle system once `timer` seconds of game time have passed, then removes
// itself. Without a particle system it stays, doing nothing.
class PauseParticlesAfterTime : public engine::Component {
public:
    float timer = 1.0f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("timer", s.timer);
    }

protected:
    void Update() override;
};
