/*
 * Steps the animator through a fixed opening and then waits for a button. Awake sets the entry
 * value, Update clears it and starts the walk on one exact frame, and a press in OnGUI raises
 * layer 3 for the death and slows time.
 */
#include "shell/debug/AnimationDemo4.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"

engine::Animator* AnimationDemo4::animator() const {
    return gameObject()->GetComponent<engine::Animator>();
}

void AnimationDemo4::Awake() {
    if (engine::Animator* a = animator()) a->SetInteger("zedezuMan", 3);
}

void AnimationDemo4::Update() {
    if (engine::Time::frameCount() != kWalkFrame) return;
    if (engine::Animator* a = animator()) {
        a->SetInteger("zedezuMan", 0);
        a->SetBool("isMoving", true);
    }
}

void AnimationDemo4::OnGUI() {
    if (!engine::ImmediateGui::Button(0, 0, 400, 50, "KILL ME")) return;
    if (engine::Animator* a = animator()) {
        a->SetLayerWeight(3, 1);
        a->SetInteger("overrideMode", 1);
    }
    timeKilled = engine::Time::time();
    engine::Time::setTimeScale(0.3f);
}
