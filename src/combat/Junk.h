#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A loose piece of debris, pushed away once when it starts. The push is a force (not an impulse): it acts
// for one physics step. The engine has no rigid bodies yet, so the push is held here as data: the force
// waiting for the next physics step, which that step (or the presentation, for debris it only shows)
// takes once with TakePendingForce. Nothing in the simulation reads it.
class Junk : public engine::Component {
public:
    static constexpr engine::Vector3 kPush{-1000, 0, 0};

    // The force waiting for the next physics step; zero before Start and once taken.
    engine::Vector3 pendingForce() const { return pendingForce_; }
    // Hands the waiting force to the physics step and clears it, so it acts for that step only.
    engine::Vector3 TakePendingForce();

protected:
    void Start() override;

private:
    engine::Vector3 pendingForce_;
};
