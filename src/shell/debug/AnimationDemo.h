#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
class Gun;

// Drives a soldier's animation controller by hand: running and its direction, shooting, a hit, two deaths
// with a revive, and the medkit clip, which slings the gun and brings it back to the hand at its end.
class AnimationDemo : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float direction = 0;
    bool running = false, shooting = false, dead = false;
    float runSpeed = 2;
    float bodyWeight = 0.5f;
    engine::Ref<engine::Object> lookAtMe;
    bool inCoroutine = false;
    engine::Ref<Gun> gun;
    engine::Ref<engine::Object> gunHandle, gunHolster;

    void GunToSling(bool toSling);
    // The clip routines: the clip's bool, then layer 2 faded in over `c`, held to `h`, faded out by `e`.
    void ChugDrinkRoutine() { StartRoutine("chugDrink", 0.1f, 2.9f, 3.1f, false); }
    void MedkitSelfRoutine() { StartRoutine("medkitSelf", 0.2f, 2.8f, 3.0f, true); }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    void StartRoutine(const char* clip, float c, float h, float e, bool gunBackAtEnd);
    struct Routine {
        float start = 0, c = 0, h = 0, e = 0;
        bool gunBack = false;
    } routine_;
};
