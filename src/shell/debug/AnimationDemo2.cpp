/*
 * Drives layer 3 of the soldier's animator from a mode number, with a timed end for mode 5 alone.
 * Awake finds the animator that the later calls share, Override starts a mode, and Update does
 * nothing until mode 5 has raised `inCoroutine`.
 */
#include "shell/debug/AnimationDemo2.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace {
constexpr float kGrenadeSeconds = 3;
}

void AnimationDemo2::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    engine::Animator* a = animator.get();
    if (!a) return;
    for (int layer : {1, 2, 3}) a->SetLayerWeight(layer, 0);
    if (!instaKill) return;
    a->SetLayerWeight(3, 1);
    a->SetInteger("shotDeath", 1);
    setEnabled(false);
}

void AnimationDemo2::Override() {
    engine::Animator* a = animator.get();
    if (!a || overrideMode > 5) return;
    if (overrideMode == 5) {
        // A second throw while one runs is ignored, so the running timer is not restarted.
        if (inCoroutine) return;
        inCoroutine = true;
        grenadeStart_ = engine::Time::time();
    }
    a->SetLayerWeight(3, 1);
    a->SetInteger("overrideMode", overrideMode);
}

void AnimationDemo2::Update() {
    engine::Animator* a = animator.get();
    if (!a || !inCoroutine || engine::Time::time() - grenadeStart_ < kGrenadeSeconds) return;
    a->SetLayerWeight(3, 0);
    overrideMode = 0;
    a->SetInteger("overrideMode", 0);
    inCoroutine = false;
}
