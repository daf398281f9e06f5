#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// A breach entry, then a walk; the "KILL ME" button plays the shot death slowed to 0.3.
class AnimationDemo4 : public engine::Component {
public:
    static constexpr int kWalkFrame = 3;

    engine::Ref<engine::Object> castPoint;
    float raycastScale = 2.5f;
    engine::AnimationCurve theCurve;
    float timeKilled = 0;
    engine::Vector3 firstHitPoint;

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::Animator* animator() const;
};
