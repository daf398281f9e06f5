#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;

// How a particle's square is turned: toward the camera, or lying flat (facing up), as markers on a floor.
enum class ParticleSystemRenderMode { Billboard, HorizontalBillboard };

// Draws the ParticleSystem on the same object: each particle a square of its size facing the camera (or
// lying flat), in its colour times the material's.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;

    ParticleSystemRenderer() : Renderer(Kind::Particles) {}
    ParticleSystemRenderer(const ParticleSystemRenderer& other) = default;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ParticleSystemRenderer>(*this);
    }

    const ParticleSystem* system() const;
    // World position of a particle of the system.
    Vector3 WorldPosition(Vector3 simulated) const;
    Bounds bounds() const override;
};

}  // namespace engine
