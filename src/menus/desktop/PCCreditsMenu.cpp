/*
 * Scrolls the text up 50 units a second from y -300 and restarts it past 6444, about 135 seconds
 * later, or whenever the page is enabled.
 */
#include "menus/desktop/PCCreditsMenu.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace {
const engine::Vector3 kStart{-690, -300, 92};
}

void PCCreditsMenu::OnEnable() {
    if (engine::Object* text = creditsText.get()) text->transform().setLocalPosition(kStart);
}

void PCCreditsMenu::Update() {
    engine::Object* text = creditsText.get();
    if (!text) return;
    float y = text->transform().localPosition().y + 50 * engine::Time::deltaTime();
    text->transform().setLocalPosition(y > 6444 ? kStart : engine::Vector3{kStart.x, y, kStart.z});
}
