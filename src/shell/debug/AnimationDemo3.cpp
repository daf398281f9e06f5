/*
 * Turns a view angle and a movement angle into animator parameters and a body rotation. LateUpdate
 * spends frame 1 setting an opening value and frame 2 clearing it, and from then on feeds the
 * angle between view and movement to FindBestAngle. That method eases `targetAngle` from frame to
 * frame, so its result depends on earlier calls.
 */
#include "shell/debug/AnimationDemo3.h"

#include <cmath>

#include "combat/PlayerCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "shell/VykExtensions.h"

namespace {
constexpr float kDegrees = 57.29578f;
}

void AnimationDemo3::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) {
        a->SetLayerWeight(2, 0);
        a->SetLayerWeight(3, 0);
    }
    lastPosition = transform().position();
}

void AnimationDemo3::FixedUpdate() {
    // For inspection only: nothing reads these.
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 v = dt > 0 ? (now - lastPosition) / dt : engine::Vector3{};
    velocity = {v.x, v.z};
    localVelocity = engine::Quaternion::Inverse(transform().rotation()) * v;
    abAngle = HorizontalAngle(localVelocity);
    lastPosition = now;
}

int AnimationDemo3::RangeOf(float angle) {
    const float a = std::abs(angle);
    if (a >= 292.5f || a <= 67.5f) return 0;
    if (a <= 112.5f) return 1;
    if (a <= 247.5f) return 2;
    return 3;
}

float AnimationDemo3::FindBestAngle(float angle) {
    const int entry = RangeOf(angle);
    // A list shorter than the range's index falls back to angle 0.
    const float wanted = size_t(entry) < allTheAnims.size() ? allTheAnims[size_t(entry)].angle : 0;
    // 666 marks that no angle has been chosen yet; the first call jumps to the wanted one instead
    // of easing.
    if (targetAngle == 666) {
        targetAngle = wanted;
        return wanted;
    }
    // The shortest way round, a step of 4 x frame time of the gap.
    float gap = std::fmod(wanted - targetAngle + 540, 360) - 180;
    // The factor is capped at 1, so a long frame lands on the wanted angle and does not pass it.
    // From 350 to 0 the gap is fmod(190, 360) - 180 = 10; a frame of 0.05 s moves 0.2 of that, to
    // 352.
    targetAngle =
        VykExtensions::WrapValue(targetAngle + gap * std::min(4 * engine::Time::deltaTime(), 1.0f), 0, 360);
    return targetAngle;
}

float AnimationDemo3::HorizontalAngle(engine::Vector3 direction) {
    return std::atan2(direction.x, direction.z) * kDegrees;
}

void AnimationDemo3::LateUpdate() {
    engine::Animator* a = animator.get();
    if (!a) return;
    if (controllerMode) {
        directionOfMove =
            std::atan2(engine::Input::GetAxis("Vertical"), engine::Input::GetAxis("Horizontal")) * kDegrees;
        const float rx = engine::Input::GetAxis("RStickX"), ry = engine::Input::GetAxis("RStickY");
        // Within 0.1 of its centre the right stick counts as released, and the view follows the
        // movement.
        directionOfView = std::hypot(rx, ry) > 0.1f ? std::atan2(-ry, rx) * kDegrees : directionOfMove;
    }
    const int frame = engine::Time::frameCount();
    if (frame == 1) {
        a->SetInteger("zedezuMan", 1);
        if (auto* soldier = gameObject()->GetComponent<PlayerCharacter>()) soldier->setEnabled(false);
        a->SetLayerWeight(1, 1);
        a->SetFloat("direction", 0);
        return;
    }
    if (frame < 2) return;
    if (frame == 2) a->SetInteger("zedezuMan", 0);
    a->SetBool("isMoving", true);
    const float view = VykExtensions::WrapValue(directionOfView, 0, 360);
    const float move = VykExtensions::WrapValue(directionOfMove, 0, 360);
    float rel = view - move;
    // RangeOf drops the sign, so a negative difference has to be wrapped first: view 0 and move 90
    // give -90, which becomes 270, range 3. Left at -90 it would fall in range 1.
    if (rel < 0) rel += 360;
    const float b = FindBestAngle(rel);
    engine::Log::Info("0. " + std::to_string(b));
    a->SetFloat("moveDir", b, 0.1f, engine::Time::deltaTime());
    transform().setRotation(engine::Quaternion::Euler(0, b + move, 0));
    const bool across = std::abs(b - rel) > 90;
    float d = across ? 360 - b - rel : b - rel;
    if (d > 180) d -= 360;
    a->SetFloat("direction", d);
    engine::Log::Info("1. " + std::to_string(view) + " " + std::to_string(move));
    engine::Log::Info("2. " + std::to_string(rel) + " " + std::to_string(across ? 360 - b : b) + " " +
                      std::to_string(d));
}
