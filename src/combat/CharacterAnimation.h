#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// The clip-based animation of early character models: while standing it cross-fades over 0.3 s to the
// idle or the shooting clip. No battle code refers to it.
class CharacterAnimation : public engine::Component {
public:
    enum class VykAnimState : int32_t {
        Idle = 0,
        Shooting = 1,
        ThrowingGrenade = 2,
        DyingOrDead = 3,
        Reloading = 4,
        CannedAnimation = 5,
    };
    enum class VykCharacterState : int32_t {
        Standing = 0,
        Crouching = 1,
        CrouchWalking = 2,
        Running = 3,
        Walking = 4
    };

    static constexpr float crossFadeSeconds = 0.3f;

    float turnDir = 0;
    VykAnimState animState = VykAnimState::Idle;
    VykCharacterState characterState = VykCharacterState::Standing;

    void SetAnimState(VykAnimState state) { animState = state; }
    void SetCharacterState(VykCharacterState state) { characterState = state; }
    void BeenShot() {}
    void Reload() {}
    void ThrowGrenade() {}
    void DeathAnimation() {}
    // The clip to play now: standing idle or shooting, else none (empty).
    std::string ClipToPlay() const;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("turnDir", s.turnDir);
        visit("animState", s.animState);
        visit("characterState", s.characterState);
    }

protected:
    // Each frame: the object's clip player switches to the clip to play, when there is one (our clip player
    // switches at once where the model's cross-fades).
    void Update() override;
};
