#pragma once
#include "engine/core/Handle.h"
#include "shell/PooledObject.h"

namespace engine {
class ParticleSystem;
}

// A pooled particle effect that plays when it is taken from its pool and hands itself back once its
// particles are gone.
class HealParticle : public PooledObject {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    void Initialize() override;

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};
