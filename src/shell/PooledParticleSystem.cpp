#include "shell/PooledParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/core/CloneMap.h"

void PooledParticleSystem::Initialize() {
    PooledObject::Initialize();
    startTime = engine::Time::time();
    if (usingLegacyParticles)
        for (auto& emitter : legacyParticles)
            if (engine::Object* o = emitter.get()) o->SetActive(true);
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
