#pragma once
#include "engine/core/Component.h"

// Removes its object once the object's particle system has no particles left and emits no more.
// An object without a particle system is left alone.
class ParticleAutoDestruct : public engine::Component {
protected:
    void Update() override;
};
