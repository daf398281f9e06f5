/*
 * Starts its particle system on Initialize and polls it in Update, returning the object to the
 * pool when the system dies.
 */
#include "presentation/playback/HealParticle.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

void HealParticle::Initialize() {
    PooledObject::Initialize();
    if (!particleSystem)
        if (auto* own = GetComponent<engine::ParticleSystem>())
            particleSystem = engine::Ref<engine::ParticleSystem>(own);
    if (engine::ParticleSystem* system = particleSystem.get()) system->Play();
}

void HealParticle::Update() {
    engine::ParticleSystem* system = particleSystem.get();
    if (inPlay && system && !system->IsAlive()) ReturnToPool();
}

void HealParticle::OnCloned(const engine::CloneMap& map) {
    PooledObject::OnCloned(map);
    // Points the clone at its own copy of the system rather than the one it was cloned from.
    map.Remap(particleSystem);
}
