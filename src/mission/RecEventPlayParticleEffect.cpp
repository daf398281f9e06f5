/*
 * Copies the point, moves the effect name in and keeps the replay flag as passed.
 */
#include "mission/RecEventPlayParticleEffect.h"

#include <utility>

RecEventPlayParticleEffect::RecEventPlayParticleEffect(engine::Vector3 pos, std::string effectName, bool onlyOnReplay) : pos(pos), effectName(std::move(effectName)), onlyOnReplay(onlyOnReplay) {}
