/*
 * Drives an animation controller from on-screen controls. OnGUI sets the controller's flags and
 * values, Update fades layer 2 in and out for one timed routine, and LateUpdate clears the
 * one-shot flags, moves the parent and eases the gun into place. inCoroutine ties them together:
 * while it is set the controls are not drawn and a further routine is refused. Without an animator
 * the controls and the fade do nothing, but the movement and the gun do not need one.
 */
#include "shell/debug/AnimationDemo.h"

#include <algorithm>
#include <cmath>

#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"

using engine::ImmediateGui;

void AnimationDemo::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    engine::Animator* a = animator.get();
    if (!a) {
        engine::Log::Warning("AnimationDemo on " + gameObject()->name() + " has no animation controller");
        return;
    }
    a->SetLayerWeight(1, 1);
    engine::Log::Info("AnimationDemo drives the controller of " + gameObject()->name());
    // The inverse-kinematics pass of each layer: a layer over half weight looks at the target.
    engine::Ref<AnimationDemo> self = this;
    // The callback holds a handle instead of `this`, so a call that comes after the component is
    // gone finds null and returns.
    a->onAnimatorIK = [self](int layer) {
        AnimationDemo* d = self.get();
        engine::Animator* an = d ? d->animator.get() : nullptr;
        if (!an || an->GetLayerWeight(layer) <= 0.5f) return;
        an->SetLookAtWeight(1, d->bodyWeight, 0);
        if (engine::Object* target = d->lookAtMe.get()) an->SetLookAtPosition(target->transform().position());
    };
}

// Changes only the parent; LateUpdate then draws the gun to the new parent's origin over several
// frames. A missing gun or holder leaves it where it is.
void AnimationDemo::GunToSling(bool toSling) {
    Gun* g = gun.get();
    engine::Object* to = (toSling ? gunHolster : gunHandle).get();
    if (g && to) g->gameObject()->SetParent(to, true);
}

// The three times are seconds from the start: the weight rises until c, holds until h and falls to
// zero at e. A call during a running routine is dropped, so its clip flag is not set either.
void AnimationDemo::StartRoutine(const char* clip, float c, float h, float e, bool gunBackAtEnd) {
    engine::Animator* a = animator.get();
    if (!a || inCoroutine) return;
    inCoroutine = true;
    routine_ = {engine::Time::time(), c, h, e, gunBackAtEnd};
    a->SetBool(clip, true);
}

void AnimationDemo::Update() {
    engine::Animator* a = animator.get();
    if (!a || !inCoroutine) return;
    const Routine& r = routine_;
    const float t = engine::Time::time() - r.start;
    float weight = 1;
    // With c 0.5, h 2 and e 3 the weight is 0.5 at 0.25 s, 1 at 1 s, 0.5 again at 2.5 s and 0 at 3
    // s. A c of zero skips the rise and so never divides by it.
    if (t < r.c)
        weight = t / r.c;
    else if (t > r.h)
        weight = 1 - std::min((t - r.h) / (r.e - r.h), 1.0f);
    a->SetLayerWeight(2, weight);
    // The weight is set to exactly zero here, because the frame that ends the routine may have
    // computed another value, as when h equals e.
    if (t >= r.e || (t > r.h && weight <= 0)) {
        a->SetLayerWeight(2, 0);
        inCoroutine = false;
        if (r.gunBack) GunToSling(false);
    }
}

void AnimationDemo::OnGUI() {
    engine::Animator* a = animator.get();
    // Returning here also holds back the speed, direction and shooting values at the end, so the
    // controller keeps its last ones during a routine.
    if (!a || inCoroutine) return;
    direction = ImmediateGui::HorizontalSlider(20, 20, 400, 20, direction, -180, 180);
    ImmediateGui::Label(440, 20, 400, 30,
                        engine::Numbers::Format(direction) + ": Direction of movement. 0 is moving forward.");
    if (ImmediateGui::Button(20, 50, 200, 50, "Toggle Running")) running = !running;
    if (ImmediateGui::Button(240, 50, 200, 50, "Take Damage"))
        a->SetBool("leanLeft", !a->GetBool("leanLeft"));
    if (ImmediateGui::Button(480, 50, 200, 50, "CHUG THAT DRINK")) {
        MedkitSelfRoutine();
        GunToSling(true);
    }
    // Layer 2 stays at full weight after the flag is cleared, until Revive or the end of a routine
    // lowers it.
    auto die = [&](const char* clip) {
        a->SetLayerWeight(2, 1);
        a->SetBool(clip, true);
        dead = true;
    };
    if (ImmediateGui::Button(20, 150, 200, 50, "Die Forward")) die("diedFront");
    if (ImmediateGui::Button(240, 150, 200, 50, "Die Backward")) die("diedBack");
    if (ImmediateGui::Button(480, 150, 200, 50, "Toggle Shooting")) shooting = !shooting;
    if (dead && ImmediateGui::Button(20, 400, 200, 50, "Revive")) {
        dead = false;
        a->SetLayerWeight(2, 0);
    }
    const float dt = engine::Time::deltaTime();
    a->SetFloat("speed", running ? 0.01f : 0, 0.1f, dt);
    a->SetFloat("direction", direction, 0.3f, dt);
    a->SetBool("isShooting", shooting);
}

// Clearing these four flags every frame makes them one-shot: one set by a button or a routine
// lasts until the next LateUpdate. leanLeft and isShooting are not listed and hold their state.
void AnimationDemo::LateUpdate() {
    if (engine::Animator* a = animator.get())
        for (const char* trigger : {"chugDrink", "medkitSelf", "diedFront", "diedBack"})
            a->SetBool(trigger, false);
    if (running)
        if (engine::Object* parent = gameObject()->parent()) {
            // The parent is moved, not this object, along the parent's own forward axis.
            engine::Transform& t = parent->transform();
            t.setPosition(t.position() +
                          t.rotation() * engine::Vector3{0, 0, runSpeed * engine::Time::deltaTime()});
        }
    // The gun eases to its new parent's origin.
    Gun* g = gun.get();
    if (!g) return;
    engine::Transform& t = g->gameObject()->transform();
    const engine::Vector3 p = t.localPosition();
    // Moves 0.1 units per frame and snaps below that, so the gun cannot step past the origin: a
    // distance of 0.25 goes to 0.15, 0.05 and then 0.
    t.setLocalPosition(p.magnitude() < 0.1f ? engine::Vector3{} : p - p.normalized() * 0.1f);
    const engine::Quaternion q = t.localRotation();
    const float angle = engine::Quaternion::Angle(q, engine::Quaternion::identity());
    // Turns 15 degrees per frame and snaps below 5: 34 degrees goes to 19, 4 and then 0.
    t.setLocalRotation(angle < 5 ? engine::Quaternion::identity()
                                 : engine::Quaternion::RotateTowards(q, engine::Quaternion::identity(), 15));
}
