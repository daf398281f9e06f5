#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "mission/RecEvent.h"

// A named particle effect at a point; onlyOnReplay keeps it out of the first playback.
class RecEventPlayParticleEffect : public RecEvent {
public:
    RecEventPlayParticleEffect(engine::Vector3 pos, std::string effectName, bool onlyOnReplay);
    engine::Vector3 pos;
    std::string effectName;
    bool onlyOnReplay = false;
};
