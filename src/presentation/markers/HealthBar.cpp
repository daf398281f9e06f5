/*
 * Sizes the bar from its target's shown health or defusal time on each tick, and goes inactive
 * when there is no target or nothing left.
 */
#include "presentation/markers/HealthBar.h"

#include "combat/Character.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "mission/Bomb.h"

void HealthBar::Tick() {
    float fraction = 0;
    // A character wins when both targets are set.
    if (Character* c = targetCharacter.get()) {
        // A zero maximum gives 0 instead of dividing, which ends the marker below.
        fraction = c->life.maxHealth != 0 ? float(c->life.visualHealth) / float(c->life.maxHealth) : 0;
    } else if (Bomb* b = targetBomb.get()) {
        fraction = b->timeToDefuseTotal != 0 ? b->visualTimeLeftToDefuse / b->timeToDefuseTotal : 0;
    } else {
        isActive = false;
        return;
    }
    if (fraction <= 0) {
        isActive = false;
        return;
    }
    if (engine::Sprite* s = bar.get()) {
        // A full bar has an x scale of 100: health 30 of 60 gives 50.
        engine::Vector3 scale = s->transform().localScale();
        if (scale.x != fraction * 100)
            s->transform().setLocalScale(engine::Vector3(fraction * 100, scale.y, 1));
    }
    Place();
}

void HealthBar::ToggleVisible(bool toggle) {
    if (engine::Sprite* s = bar.get()) s->setEnabled(toggle);
    if (engine::Sprite* s = background.get()) s->setEnabled(toggle);
}

void HealthBar::OnCloned(const engine::CloneMap& map) {
    map.Remap(bar);
    map.Remap(background);
}
