/*
 * Counts `timer` down and acts in the frame it reaches zero. A timer set to zero or less from the
 * outset does nothing.
 */
#include "shell/components/PauseParticlesAfterTime.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

void PauseParticlesAfterTime::Update() {
    if (timer <= 0.0f) return;
    timer -= engine::Time::deltaTime();
    if (timer > 0.0f) return;
    if (auto* system = GetComponent<engine::ParticleSystem>()) {
        system->Pause();
        engine::Object::Destroy(this);
    }
}
