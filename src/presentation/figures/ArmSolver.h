#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

// A two-bone arm: the upper arm from the shoulder to the elbow, the forearm from the elbow to the hand. The
// hand reaches for `target` as far as the bones allow, and the elbow bends toward `elbowTarget` (the pole).
// The bones are children of the figure and are placed in its space, so the arm follows the figure as it
// turns, scales or falls. Looks only.
class ArmSolver : public engine::Component {
public:
    struct Pose {
        engine::Vector3 elbow;
        engine::Vector3 hand;
    };

    // The arm's pose for a shoulder, a target and a pole, all in one space. A target out of reach gives the
    // straight arm pointing at it; one closer than the folded arm allows gives the folded arm pointing at
    // it; a target at the shoulder points the arm toward the pole (or forward without one).
    static Pose Solve(engine::Vector3 shoulder, engine::Vector3 target, float upperLength, float lowerLength,
                      engine::Vector3 pole);

    engine::Ref<engine::Object> shoulder;     // placed in the figure; the upper arm hangs from it
    engine::Ref<engine::Object> upperArm;     // bone pointing (local +z) from the shoulder to the elbow
    engine::Ref<engine::Object> forearm;      // bone pointing (local +z) from the elbow to the hand
    engine::Ref<engine::Object> hand;         // the hand; what it holds hangs below it
    engine::Ref<engine::Object> target;       // what the hand reaches for, anywhere in the world
    engine::Ref<engine::Object> elbowTarget;  // the pole, a child of the figure moved between arm poses
    float upperLength = 0.3f;
    float lowerLength = 0.3f;

    // Solves toward the target and places the bones; without a target or bones it does nothing.
    void Tick();
    const Pose& pose() const { return pose_; }

private:
    Pose pose_{};
};
