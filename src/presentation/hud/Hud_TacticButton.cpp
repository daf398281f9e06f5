/*
 * Blends a tactic button's icon between white and orange by a hover fraction that Update moves
 * every frame according to the flag set by the hover methods; a played tactic skips the blend and
 * stays dark grey.
 */
#include "presentation/hud/Hud_TacticButton.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"

void Hud_TacticButton::Start() {
    engine::Sprite* icon = tacticIcon.get();
    if (!icon) return;
    if (icon->spriteName.empty()) icon->spriteName = "UI_Icon_tactics";
    icon->width = icon->height = 80;
    icon->setEnabled(false);
}

void Hud_TacticButton::SetIcon(const std::string& s) {
    if (engine::Sprite* icon = tacticIcon.get()) icon->spriteName = s;
}

void Hud_TacticButton::Update() {
    engine::Sprite* icon = tacticIcon.get();
    if (alreadyPlayedTactic) {
        if (icon) icon->color = darkGrey;
        return;
    }
    // A frame of 0.05 s adds 0.3 under the pointer and takes 0.15 away otherwise; the clamp keeps
    // the fraction within 0 to 1.
    hoverLerp =
        std::clamp(hoverLerp + engine::Time::deltaTime() * 6 * (buttonOver ? 1.0f : -0.5f), 0.0f, 1.0f);
    if (icon) icon->color = engine::Color::Lerp(engine::Color::white(), orange, hoverLerp);
}
