/*
 * Checks the particle system each frame and, once it is no longer alive, destroys the whole
 * object, not just this component.
 */
#include "shell/components/ParticleAutoDestruct.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

void ParticleAutoDestruct::Update() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (system && !system->IsAlive()) engine::Object::Destroy(gameObject());
}
