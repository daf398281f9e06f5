/*
 * Scrolls the credits in local coordinates but tests the world position, so a panel moved aside by
 * its parent pauses the text where it stands.
 */
#include "menus/touch/news/RurozCreditsScroll.h"

#include "engine/time/Time.h"

void RurozCreditsScroll::OnEnable() {
    transform().setLocalPosition({355, float(initY), 0});
}

void RurozCreditsScroll::Update() {
    if (transform().position().x >= 1) return;
    engine::Vector3 p = transform().localPosition();
    p.y += scrollSpeed * engine::Time::deltaTime();
    transform().setLocalPosition(p);
    if (p.y > float(maximumY)) transform().setLocalPosition({355, float(initY), -125});
}
