/*
 * Applies blast damage to the health that playback shows, then adds the damage number.
 */
#include "mission/RecEventGrenadeDamage.h"

#include <algorithm>

#include "combat/Character.h"
#include "mission/BattleView.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

RecEventGrenadeDamage::RecEventGrenadeDamage(Character& victim, int32_t damage, bool isCrit)
    : victim(&victim), damage(damage), isCrit(isCrit) {}

void RecEventGrenadeDamage::execute() {
    Character* c = victim.get();
    if (!c) return;
    // Stops at zero: 30 shown health and 50 damage give 0, while the number below still reads 50.
    c->life.visualHealth = std::max(0, c->life.visualHealth - damage);
    if (c->isPlayer()) BattleView::Get().UpdateSoldierHealthOverlays();
    // Blast damage always shows its number, whatever the gunshot setting.
    PlaybackShow::add(PlaybackShow::Cue::Ticker, isCrit ? "crit" : "hit", ShownPoints::tickerPoint(*c))
        .amount = damage;
}
