/*
 * The label's colour is recomputed each frame from the clock alone, so no phase is stored.
 */
#include "menus/desktop/PCLerpAlphaLabel.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

float PCLerpAlphaLabel::AlphaAt(float time, float s) {
    // A zero period would make fmod return NaN.
    if (s <= 0) return 0;
    const float phase = std::fmod(time, 2 * s);
    // With `s` 1, times 0.5 and 1.5 both give 0.5.
    return phase <= s ? phase : 2 * s - phase;
}

void PCLerpAlphaLabel::Awake() {
    label = gameObject()->GetComponent<engine::Label>();
}

void PCLerpAlphaLabel::Update() {
    if (engine::Label* l = label.get())
        l->color = engine::Color(1, 1, 1, AlphaAt(engine::Time::time(), speed));
}
