#include "shell/PooledParticleSystem.h"

#include "engine/audio/AudioController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

void PooledParticleSystem::Initialize() {
    PooledObject::Initialize();
    startTime = engine::Time::time();
    if (usingLegacyParticles) {
        for (auto& emitter : legacyParticles)
            if (engine::Object* o = emitter.get()) o->SetActive(true);
    } else {
        for (auto& system : particleSystems)
            if (engine::ParticleSystem* s = system.get()) s->Play();
    }
    if (!audioSource.empty()) engine::AudioController::Play(audioSource, transform());
    ++timesPlayed;
}

void PooledParticleSystem::ReturnToPool() {
    // Particle systems are left to finish by themselves; legacy emitters stop at once.
    if (usingLegacyParticles)
        for (auto& emitter : legacyParticles)
            if (engine::Object* o = emitter.get()) o->SetActive(false);
    PooledObject::ReturnToPool();
}

void PooledParticleSystem::OnCloned(const engine::CloneMap& map) {
    PooledObject::OnCloned(map);
    for (auto& ref : particleSystems) map.Remap(ref);
    for (auto& ref : legacyParticles) map.Remap(ref);
}

void PooledParticleSystem::Update() {
    // A resting burst stays active at its storage point, so only one in play can run out.
    if (inPlay && engine::Time::time() - startTime > lifetime) ReturnToPool();
}
