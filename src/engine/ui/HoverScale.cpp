/*
 * Eases the target's scale towards a goal chosen from the pressed, hovered and locked flags.
 * Events and setLocked change a flag and call Retarget, which sets the two ends of the ease and
 * restarts the clock that Update advances. The goals derive from base_, so that scale has to be
 * captured first.
 */
#include "engine/ui/HoverScale.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/UiReference.h"

namespace engine {
namespace {
Vector3 Mul(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
}  // namespace

Object* HoverScale::Target() {
    if (Object* o = UiReference::Resolve(tweenTarget, tweenTargetPath, *this)) return o;
    return gameObject();
}

void HoverScale::Start() {
    base_ = from_ = to_ = Target()->transform().localScale();
    baseKnown_ = true;
    elapsed_ = duration;  // at rest: leave the scale alone until the pointer comes
}

void HoverScale::Retarget() {
    if (!baseKnown_) Start();
    // Starting from the current scale keeps an interrupted ease from jumping.
    from_ = Target()->transform().localScale();
    // Pressed wins over hovered or locked: a base of 2 gives 2.1 pressed and 2.2 hovered with the
    // default factors.
    to_ = pressed_ ? Mul(base_, pressed) : over_ || locked_ ? Mul(base_, hover) : base_;
    elapsed_ = 0;
}

void HoverScale::OnUiPress(bool isPressed) {
    pressed_ = isPressed;
    Retarget();
}

void HoverScale::OnUiHover(bool over) {
    over_ = over;
    Retarget();
}

void HoverScale::setLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    Retarget();
}

void HoverScale::Update() {
    if (elapsed_ >= duration) return;
    elapsed_ += Time::unscaledDeltaTime();
    float t = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
    Target()->transform().setLocalScale(Lerp(from_, to_, t));
}

void HoverScale::OnDisable() {
    over_ = pressed_ = false;
    // Before the capture base_ is just one, and writing it would overwrite the object's real
    // scale.
    if (baseKnown_) {
        Target()->transform().setLocalScale(base_);
        from_ = to_ = base_;
        elapsed_ = duration;
    }
}

}  // namespace engine
