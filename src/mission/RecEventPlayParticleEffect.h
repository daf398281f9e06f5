#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "mission/RecEvent.h"

// A named particle effect at a point; onlyOnReplay keeps it out of the first playback.
class RecEventPlayParticleEffect : public RecEvent {
public:
    const char* kind() const override { return "RecEventPlayParticleEffect"; }
    RecEventPlayParticleEffect(engine::Vector3 pos, std::string effectName, bool onlyOnReplay);
    void execute() override;
    engine::Vector3 pos;
    std::string effectName;
    bool onlyOnReplay = false;
};
