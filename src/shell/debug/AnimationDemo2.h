#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

// The override layer (3) by hand: poses 1 to 4 held, 5 a grenade throw of 3 s; with `instaKill` the
// soldier starts in his shot death.
class AnimationDemo2 : public engine::Component {
public:
    enum class SpecialCase { None = 0, CrouchSuppress = 1, CrouchLeanLeft = 2, CrouchLeanRight = 3 };

    engine::Ref<engine::Animator> animator;
    float direction = 0;
    bool shooting = false, crouching = false;
    float speed = 0;
    float runSpeed = 2;
    float bodyWeight = 0;
    bool inCoroutine = false;
    bool instaKill = false;
    int overrideMode = 0;
    SpecialCase specCase = SpecialCase::None;

    void Override();

protected:
    void Awake() override;
    void Update() override;

private:
    float grenadeStart_ = 0;
};
