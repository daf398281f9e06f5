/*
 * Shows a heal as a number, a particle and a sound, and raises the shown health.
 */
#include "mission/RecEventMedpackUsed.h"

#include <algorithm>

#include "combat/Character.h"
#include "mission/BattleView.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

RecEventMedpackUsed::RecEventMedpackUsed(Character& healee, int32_t healAmount)
    : healee(&healee), healAmount(healAmount) {}

void RecEventMedpackUsed::execute() {
    Character* c = healee.get();
    if (!c) return;
    engine::Vector3 at = ShownPoints::position(*c);
    PlaybackShow::add(PlaybackShow::Cue::Ticker, "heal", at + engine::Vector3{0, 2.25f, 0}).amount =
        healAmount;
    // 80 health plus 50 with a maximum of 100 gives 100, though the number shows 50. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    c->life.visualHealth = std::clamp(c->life.visualHealth + healAmount, 0, std::max(0, c->life.maxHealth));
    PlaybackShow::add(PlaybackShow::Cue::Particle, "guyHealed", at);
    PlaybackShow::add(PlaybackShow::Cue::Sound, "MedkitUse", at);
    BattleView::Get().UpdateSoldierHealthOverlays();
}
