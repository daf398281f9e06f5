#pragma once
#include "engine/core/Component.h"

// Runs its object's particle systems on the real-time clock, so the effect keeps moving while the
// game's time scale is nearly stopped. The first frame shows the effect fully formed.
class RealTimeParticle : public engine::Component {
public:
    bool initialized = false;

    // Advances the object's particle systems (children included) by 10 s at once, without restarting.
    void PreWarm();

protected:
    void Update() override;
};
