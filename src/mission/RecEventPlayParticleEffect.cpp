#include "mission/RecEventPlayParticleEffect.h"

#include <utility>

#include "mission/PlaybackShow.h"

RecEventPlayParticleEffect::RecEventPlayParticleEffect(engine::Vector3 pos, std::string effectName, bool onlyOnReplay)
    : pos(pos), effectName(std::move(effectName)), onlyOnReplay(onlyOnReplay) {}

void RecEventPlayParticleEffect::execute() {
    if (onlyOnReplay && !PlaybackShow::instantReplay) return;
    PlaybackShow::add(PlaybackShow::Cue::Particle, effectName, pos).destroyOnReplay = true;
}
