#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// The animation scenes' soldier: a box figure with an animation controller, a gun (with its `Gun`
// component), a hand point and a sling point on the back. Its pose follows the controller's parameters
// and layer weights, one distinct pose for each parameter the scenes set.
class DemoSoldier : public engine::Component {
public:
    engine::Ref<engine::Object> hips, torso, head, leftArm, rightArm, leftLeg, rightLeg;
    engine::Ref<engine::Object> gunHandle, gunHolster, gun;

    // Builds a soldier: a root (which a running demo moves) holding the model, which carries the
    // controller and this component. Answers the model.
    static engine::Object* Build(const char* name);

    // The death the figure shows while layer 2 holds it (0 none, 1 forward, -1 backward).
    int fallen() const { return fallen_; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    int fallen_ = 0;
    int clip_ = 0;  // 1 drinking, 2 medkit
    float stride_ = 0;
};
