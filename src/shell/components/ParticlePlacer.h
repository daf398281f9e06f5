#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Particle.h"

// A fixed set of never-dying particles of one particle system, used as markers on the grid. A marker is
// shown or hidden by changing one slot's size (a slot is free while its size is 0); the set goes to the
// particle system at most once a frame, only after a change. Each particle keeps the index of its atlas
// picture in its alpha byte: alpha = trunc(index / mAtlasTextureCount * 255 + 1), read back as
// trunc(mAtlasTextureCount * alpha / 255); with 4 pictures the indices 0 to 3 are alphas 1, 64, 128, 192.
class ParticlePlacer : public engine::Component {
public:
    int MaxParticles = 10;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("MaxParticles", s.MaxParticles);
    }

    std::vector<engine::Particle> mParticles;  // empty until the component has started
    bool mDirty = false;
    int mAtlasTextureCount = 4;

    // The slot the particle went into (the lowest free one), or -1 when every slot is in use, the set is
    // not made yet or the atlas index is out of range.
    int ShowParticle(engine::Vector3 position, int atlasIndex, float size, uint8_t r, uint8_t g, uint8_t b);
    // -1 (a failed show) and indices outside the set are ignored.
    void HideParticle(int index);
    void HideAll();
    // Hides every slot whose alpha reads back as that picture index.
    void HideAtlasIndex(int atlasIndex);

    static uint8_t EncodeAtlasIndex(int index, int atlasTextureCount);
    static int DecodeAtlasIndex(uint8_t alpha, int atlasTextureCount);

protected:
    void Start() override;
    void Update() override;
};
