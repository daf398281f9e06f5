/*
 * Limits the two inputs each frame and passes them to the animator with damping scaled by the
 * frame time.
 */
#include "combat/CharacterAnimator.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

void CharacterAnimator::ClampValues() {
    speed = std::clamp(speed, 0.0f, 1.0f);
    direction = std::clamp(direction, -180.0f, 180.0f);
}

void CharacterAnimator::Update() {
    // Comes before the lookup, so the fields are limited even without an animator.
    ClampValues();
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetFloat("speed", speed, 0.1f, engine::Time::deltaTime());
    animator->SetFloat("direction", direction, 0.3f, engine::Time::deltaTime());
}
