#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "shell/PooledObject.h"

namespace engine {
class Object;
}

// A pooled particle burst with an optional sound, returned to its pool by itself once `lifetime`
// seconds of game time have passed since it was spawned.
//
// The burst is kept as plain state for the particle renderer and the audio player to read: each spawn
// records the game time in `startTime` and counts `timesPlayed` up, which restarts the effect's
// particle systems (they run out by themselves) or, with legacy particles, switches the legacy emitter
// objects on until the burst returns; a non-empty `audioSource` names the sound played with each spawn.
class PooledParticleSystem : public PooledObject {
public:
    float lifetime = 0;
    float startTime = 0;
    bool usingLegacyParticles = false;
    std::vector<engine::Ref<engine::Object>> particleSystems;
    std::vector<engine::Ref<engine::Object>> legacyParticles;
    std::string audioSource;
    int timesPlayed = 0;

    void Initialize() override;
    void ReturnToPool() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
};
