#include "mission/RecEventZedezuChargeEffect.h"

#include "mission/PlaybackShow.h"

RecEventZedezuChargeEffect::RecEventZedezuChargeEffect(engine::Transform& zedezuChargePoint)
    : zedezuChargePoint(zedezuChargePoint.gameObject()) {}

void RecEventZedezuChargeEffect::execute() {
    // The first playback shows the charge in the entry cutscene; only a replay needs it here.
    if (!PlaybackShow::instantReplay || !zedezuChargePoint) return;
    engine::Vector3 at = zedezuChargePoint->transform().position();
    PlaybackShow::add(PlaybackShow::Cue::Particle, "zedezuCharge", at);
    PlaybackShow::add(PlaybackShow::Cue::Sound, "FragExplosion", at);
}
