#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "shell/PooledObject.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

// A pooled particle burst with an optional sound, returned to its pool by itself once `lifetime`
// seconds of game time have passed since it was spawned.
//
// Each spawn records the game time in `startTime`, counts `timesPlayed` up and plays the effect: with
// legacy particles it switches the legacy emitter objects on until the burst returns, otherwise it plays
// the particle systems (they run out by themselves); a non-empty `audioSource` names the audio item
// played with it, attached to the burst.
class PooledParticleSystem : public PooledObject {
public:
    float lifetime = 0;
    float startTime = 0;
    bool usingLegacyParticles = false;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::Object>> legacyParticles;
    std::string audioSource;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        PooledObject::VisitFields(s, visit);
        visit("lifetime", s.lifetime);
        visit("usingLegacyParticles", s.usingLegacyParticles);
        visit("audioSource", s.audioSource);
    }

    int timesPlayed = 0;

    void Initialize() override;
    void ReturnToPool() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
};
