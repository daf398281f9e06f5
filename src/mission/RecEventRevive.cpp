/*
 * Brings the shown state of a fallen character back to standing: health first, then the overlays
 * that display it, then the look.
 */
#include "mission/RecEventRevive.h"

#include "combat/Character.h"
#include "mission/BattleView.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

RecEventRevive::RecEventRevive(Character& guyRevived, int32_t healthOnRevive)
    : guyRevived(&guyRevived), healthOnRevive(healthOnRevive) {}

void RecEventRevive::execute() {
    Character* c = guyRevived.get();
    if (!c) return;
    // The simulation gave exactly this much; the shown health follows it without a clamp.
    c->life.visualHealth += healthOnRevive;
    engine::Vector3 at = ShownPoints::position(*c);
    // The number floats 2.25 units above his shown position, while the particle plays at the
    // position itself.
    PlaybackShow::add(PlaybackShow::Cue::Ticker, "heal", at + engine::Vector3{0, 2.25f, 0}).amount =
        healthOnRevive;
    BattleView::Get().UpdateSoldierHealthOverlays();
    PlaybackShow::add(PlaybackShow::Cue::Particle, "guyHealed", at).destroyOnReplay = true;
    if (c->isPlayer()) BattleView::Get().setNameMarkerShown(*c, true);
    // All three are cleared together, since a leftover death or down state would contradict the
    // restored health.
    PlaybackShow::Look& look = PlaybackShow::lookOf(*c);
    look.down = false;
    look.dead = false;
    look.death.reset();
}
