#include "engine/ui/ColorTween.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/UiReference.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
// Frame steps rarely add up to the duration exactly; a tween this close to its end has arrived.
constexpr float kEndTolerance = 1e-4f;
}  // namespace

Widget* ColorTween::Target() {
    if (Widget* w = UiReference::Resolve(target, targetPath, *this)) return w;
    return GetComponent<Widget>();
}

void ColorTween::Play(bool forward) {
    forward_ = forward;
    setEnabled(true);
}

void ColorTween::ResetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayPending_ = true;
    Sample(factor_);
}

void ColorTween::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    if (Widget* w = Target()) w->color = value();
}

void ColorTween::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayPending_) {
        delayPending_ = false;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;  // the part of this step after the delay ran out
        delayLeft_ = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    float f = factor_ + (forward_ ? step : -step);
    if (style == Style::Once) {
        if (forward_ ? f >= 1 - kEndTolerance : f <= kEndTolerance) return Finish();
    } else if (style == Style::Loop) {
        f -= std::floor(f);
    } else if (f >= 1 || f <= 0) {
        f = f >= 1 ? 2 - f : -f;
        forward_ = !forward_;
    }
    Sample(f);
}

void ColorTween::Finish() {
    Sample(forward_ ? 1.0f : 0.0f);
    setEnabled(false);
    Ref<ColorTween> self(this);
    auto handlers = onFinished;  // a handler may replay the tween or change the list
    for (auto& handler : handlers) {
        if (!self) return;
        handler(*this);
    }
}

}  // namespace engine
