/*
 * Advances the particle system by hand: the first Update only runs the warm-up, and later ones
 * simulate one VykTimer frame each.
 */
#include "shell/components/RealTimeParticle.h"

#include "engine/render/ParticleSystem.h"
#include "shell/VykTimer.h"

void RealTimeParticle::PreWarm() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->Simulate(10.0f, true, false);
}

void RealTimeParticle::Update() {
    if (!initialized) {
        initialized = true;
        PreWarm();
        return;
    }
    if (auto* system = GetComponent<engine::ParticleSystem>())
        system->Simulate(VykTimer::deltaTime(), true, false);
}
