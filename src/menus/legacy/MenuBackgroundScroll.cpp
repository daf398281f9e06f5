/*
 * Grows the object by 80 by 60 scale units a second, dropping x by about 257 once past 4330.
 */
#include "menus/legacy/MenuBackgroundScroll.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

void MenuBackgroundScroll::Update() {
    engine::Transform& t = gameObject()->transform();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 s = t.localScale() + engine::Vector3{80 * dt, 60 * dt, 0};
    if (s.x > kLimitX) s = s - engine::Vector3{330, 247.5f, 0} * 0.77777f;
    t.setLocalScale(s);
}
