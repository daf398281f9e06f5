/*
 * Start picks the widget once, the label first, and Update then moves its alpha by rate times the
 * frame's time, turning round at 0 and 1.
 */
#include "shell/components/FadeFlicker.h"

#include "engine/core/CloneMap.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void FadeFlicker::OnCloned(const engine::CloneMap& map) {
    map.Remap(label);
    map.Remap(sprite);
}

void FadeFlicker::Start() {
    if (label) {
        l = true;
    } else if (sprite) {
        s = true;
    }
}

void FadeFlicker::Update() {
    engine::Widget* widget = nullptr;
    if (l) {
        widget = label.get();
    } else if (s) {
        widget = sprite.get();
    }
    if (!widget) return;
    float step = rate * engine::Time::deltaTime();
    // Widget alpha lives in 0..1, as the toolkit draws it.
    if (fadeDown) {
        // Clamping lands exactly on the end the next test looks for: 0.005 less a step of 0.01
        // becomes 0, and the following frame fades up.
        widget->setAlpha(engine::Mathf::Clamp01(widget->alpha() - step));
        if (widget->alpha() <= 0.0f) fadeDown = false;
    } else {
        widget->setAlpha(engine::Mathf::Clamp01(widget->alpha() + step));
        if (widget->alpha() >= 1.0f) fadeDown = true;
    }
}
