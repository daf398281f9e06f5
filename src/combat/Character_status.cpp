// The character's list of status effects and its two passes: per simulation tick and per turn.
#include <algorithm>

#include "combat/Character.h"
#include "combat/StatusEffect.h"

void Character::addStatusEffect(std::shared_ptr<StatusEffect> se) {
    if (se) status.statusEffects.push_back(std::move(se));
}

void Character::runStatusEffects() {
    // A tick's effect may complete and change ratings, never the list, so one pass then one removal.
    for (const std::shared_ptr<StatusEffect>& se : status.statusEffects)
        if (se->turnDuration == 0) se->runFrameTick();
    std::erase_if(status.statusEffects,
                  [](const std::shared_ptr<StatusEffect>& se) { return se->isComplete; });
}

void Character::statusEffectsEndTurn() {
    for (const std::shared_ptr<StatusEffect>& se : status.statusEffects) {
        if (se->turnDuration <= 0) continue;
        if (--se->turnDuration == 0) se->effectComplete();
    }
    std::erase_if(status.statusEffects,
                  [](const std::shared_ptr<StatusEffect>& se) { return se->isComplete; });
}
