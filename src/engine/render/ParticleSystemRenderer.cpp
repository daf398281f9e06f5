/*
 * Finds the particle system on the same object and turns its simulated positions into world space,
 * which also gives the box around its particles.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

const ParticleSystem* ParticleSystemRenderer::system() const {
    return GetComponent<ParticleSystem>();
}

Vector3 ParticleSystemRenderer::WorldPosition(Vector3 simulated) const {
    const ParticleSystem* s = system();
    bool local = !s || s->simulationSpace == ParticleSystemSimulationSpace::Local;
    return local ? gameObject()->transform().TransformPoint(simulated) : simulated;
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* s = system();
    // Without particles the box shrinks to the object's position, and front() below is never
    // called on an empty list.
    if (!s || s->particles().empty()) return Bounds(gameObject()->transform().position(), Vector3::zero());
    Bounds b(WorldPosition(s->particles().front().position), Vector3::zero());
    float largest = 0.0f;
    for (const Particle& p : s->particles()) {
        b.Encapsulate(WorldPosition(p.position));
        largest = std::max(largest, p.startSize);
    }
    // Positions are only the centres of the squares, so the box grows by the largest size once
    // they are all in.
    b.Expand(largest);
    return b;
}

}  // namespace engine
