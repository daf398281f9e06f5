/*
 * OnTriggerEnter starts hitRoutine, which emits the burst where the target stands and, on resuming
 * a frame later, moves the target.
 */
#include "presentation/playback/Target.h"

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"

void Target::OnTriggerEnter() {
    StartCoroutine(hitRoutine());
}

engine::Coroutine Target::hitRoutine() {
    // It only shows: every draw is the cosmetic stream's.
    engine::Random& random = engine::Random::Cosmetic();
    if (engine::ParticleSystem* effect = hitEffect.get()) {
        // Placed before the jump, so the burst stays where the target was hit. Without an effect
        // the target still jumps.
        effect->gameObject()->transform().setPosition(transform().position());
        effect->startColor =
            engine::Color{random.Range(0.f, 1.f), random.Range(0.f, 1.f), random.Range(0.f, 1.f), 1};
        effect->Emit(kParticles);
    }
    co_await engine::NextFrame();
    const float x = random.Range(minX, maxX);
    const float y = random.Range(minY, maxY);
    transform().setPosition({x, y, 0});
}
