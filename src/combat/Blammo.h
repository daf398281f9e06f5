#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A flash that grows to eight times its start scale in about 0.1 s of real time, then switches its object
// off.
class Blammo : public engine::Component {
public:
    engine::Vector3 endGoal;
    engine::Vector3 startScale;
    float tim = 0;

    // Sets the start scale and the goal.
    void Init();
    // One frame of `realTimeStep` seconds of the real-time clock.
    void Grow(float realTimeStep);

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("endGoal", s.endGoal);
        visit("startScale", s.startScale);
        visit("tim", s.tim);
    }

protected:
    // Grows with the real-time clock, so the flash runs while planning has nearly stopped time.
    void Update() override;
};
