/*
 * Steps an alpha value each frame and passes it to the panel when it changed; the fade calls only
 * record target, rate and direction.
 */
#include "menus/touch/UIPanelAlpha.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Panel.h"

void UIPanelAlpha::fadeUp(float targAlph, float rate) {
    targetAlph = targAlph;
    speed = rate;
    fUp = true;
}

void UIPanelAlpha::fadeDown(float targAlph, float rate) {
    targetAlph = targAlph;
    speed = rate;
    fDown = true;
}

void UIPanelAlpha::Update() {
    float dt = engine::Time::deltaTime();
    if (fUp) {
        alpha += speed * dt;
        if (alpha >= targetAlph) fUp = false;
    }
    if (fDown) {
        alpha -= speed * dt;
        if (alpha <= targetAlph) fDown = false;
    }
    alpha = std::clamp(alpha, 0.f, 1.f);
    // `applied_` starts at -1, outside the clamped range, so the first frame always writes.
    if (alpha == applied_) return;
    applied_ = alpha;
    if (auto* panel = GetComponent<engine::Panel>()) panel->alpha = alpha;
}
