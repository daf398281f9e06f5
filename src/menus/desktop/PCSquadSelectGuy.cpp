/*
 * Eases the portrait towards its picked or unpicked look each frame, with lerpy driving tint,
 * scale and depth together. A click goes to the page's selectGuy; the look here follows the
 * selected flag alone.
 */
#include "menus/desktop/PCSquadSelectGuy.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCSquadSelect.h"

void PCSquadSelectGuy::Register() {
    engine::UiMessages::RegisterClick<PCSquadSelectGuy>(&PCSquadSelectGuy::OnClick);
}

void PCSquadSelectGuy::OnClick() {
    if (PCSquadSelect* page = squadSelect.get()) page->selectGuy(this);
}

void PCSquadSelectGuy::Update() {
    const float step = 5 * engine::Time::deltaTime();
    lerpy = selected ? std::min(1.f, lerpy + step) : std::max(0.f, lerpy - step);
    if (engine::Sprite* t = myTexture.get()) {
        const float c = 0.5f + 0.5f * lerpy;
        t->color = engine::Color(c, c, c, 1);
    }
    // Squad 2 is drawn from a base of 540 instead of 520. Others grow from 1.0 to 580 / 520, about
    // 1.12.
    const float s = (mySquadID == 2 ? 540.f : 520.f) + 60.f * lerpy;
    transform().setLocalScale({s / 520.f, s / 520.f, 1});
    const engine::Vector3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, -10 - 90 * lerpy});
}
