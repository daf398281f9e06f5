/*
 * Moves the sprite's alpha by a signed rate times the frame time while a fade is active. Starting
 * a fade keeps the current alpha, so reversing one midway continues from there.
 */
#include "menus/legacy/Hud_SpriteFade.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"

void Hud_SpriteFade::Start() {
    mySprite = gameObject()->GetComponent<engine::Sprite>();
}

void Hud_SpriteFade::fadeUp(float rate2) {
    fUp = true;
    active = true;
    rate = rate2;
}

void Hud_SpriteFade::fadeDown(float rate2) {
    fUp = false;
    active = true;
    rate = -rate2;
}

void Hud_SpriteFade::Update() {
    engine::Sprite* sprite = mySprite.get();
    if (!active || !sprite) return;
    sprite->setAlpha(sprite->alpha() + rate * engine::Time::deltaTime());
    // Each end is tested in its own direction only: a sprite faded in rests just above 1, and
    // would otherwise stop its next fade out on the first frame.
    if ((fUp && sprite->alpha() > 1) || (!fUp && sprite->alpha() < 0)) active = false;
}
