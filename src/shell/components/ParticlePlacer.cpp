/*
 * Start makes the full set of free slots and turns off the system's own emission. The show and
 * hide methods then edit `mParticles` and set `mDirty`, and Update hands the set over and clears
 * the flag. Update also keeps the object in front of the main camera. Until Start has run there
 * are no slots, so showing fails and hiding does nothing.
 */
#include "shell/components/ParticlePlacer.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kDistanceInFrontOfCamera = 10;
}

uint8_t ParticlePlacer::EncodeAtlasIndex(int index, int atlasTextureCount) {
    // The added 1 makes up for truncation: index 1 of 4 gives 63.75, and a stored 63 would read
    // back as 0, whereas 64 reads back as 1.
    return uint8_t(int(float(index) / float(atlasTextureCount) * 255.0f + 1.0f));
}

int ParticlePlacer::DecodeAtlasIndex(uint8_t alpha, int atlasTextureCount) {
    return int(float(atlasTextureCount) * float(alpha) / 255.0f);
}

void ParticlePlacer::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    int count = renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->GetInt("_Count") : 0;
    if (count >= 1) {
        mAtlasTextureCount = count;
    } else {
        // Without a picture count the alpha coding would divide by zero.
        engine::Log::Warning("ParticlePlacer on " + gameObject()->name() + ": material has no \"_Count\"; " +
                             std::to_string(mAtlasTextureCount) + " pictures assumed");
    }
    engine::Particle unused;
    unused.startColor = {255, 255, 255, 255};
    unused.startSize = 0;
    unused.remainingLifetime = engine::Particle::kForever;
    unused.startLifetime = engine::Particle::kForever;
    // A negative `MaxParticles` would turn into a huge size_t, so it counts as 0.
    mParticles.assign(size_t(std::max(0, MaxParticles)), unused);
    if (auto* system = GetComponent<engine::ParticleSystem>()) {
        system->loop = false;
        system->playOnAwake = false;
        system->emissionEnabled = false;
        // The markers sit at world points while the object itself follows the camera.
        system->simulationSpace = engine::ParticleSystemSimulationSpace::World;
    } else {
        engine::Log::Warning("ParticlePlacer on " + gameObject()->name() + " has no particle system");
    }
    mDirty = true;
}

void ParticlePlacer::Update() {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera `mDirty` stays set, so a change waits for the first frame that has one.
    if (!camera) return;
    const engine::Transform& view = camera->transform();
    transform().setPosition(view.position() + view.forward() * kDistanceInFrontOfCamera);
    if (!mDirty) return;
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->SetParticles(mParticles);
    mDirty = false;
}

int ParticlePlacer::ShowParticle(engine::Vector3 position, int atlasIndex, float size, uint8_t r, uint8_t g,
                                 uint8_t b) {
    // An index below the count also keeps the encoded alpha within a byte.
    if (atlasIndex < 0 || atlasIndex >= mAtlasTextureCount) {
        engine::Log::Warning("ParticlePlacer: atlas index " + std::to_string(atlasIndex) + " out of range");
        return -1;
    }
    for (size_t i = 0; i < mParticles.size(); ++i) {
        engine::Particle& p = mParticles[i];
        if (p.startSize != 0.0f) continue;
        // `size` must not be 0, or the slot still counts as free and the next call takes it again.
        p.startSize = size;
        p.position = position;
        p.startColor = {r, g, b, EncodeAtlasIndex(atlasIndex, mAtlasTextureCount)};
        mDirty = true;
        return int(i);
    }
    return -1;
}

void ParticlePlacer::HideParticle(int index) {
    if (index < 0 || size_t(index) >= mParticles.size()) return;
    mParticles[size_t(index)].startSize = 0;
    mDirty = true;
}

void ParticlePlacer::HideAll() {
    if (mParticles.empty()) return;
    for (engine::Particle& p : mParticles) p.startSize = 0;
    mDirty = true;
}

void ParticlePlacer::HideAtlasIndex(int atlasIndex) {
    // Hidden slots keep their old alpha and can match too, which merely sets `mDirty` again. Slots
    // not yet used have alpha 255, which reads back as the picture count and so matches no valid
    // index.
    for (size_t i = 0; i < mParticles.size(); ++i)
        if (DecodeAtlasIndex(mParticles[i].startColor.a, mAtlasTextureCount) == atlasIndex)
            HideParticle(int(i));
}
