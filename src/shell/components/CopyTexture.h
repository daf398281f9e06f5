#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

class TextureShader;

// Copies `source` into `destination` every frame through a down-sampled, iterated two-pass filter:
// the working pair is full, half or quarter size; a quarter-size copy is drawn through pass 0, and each
// of `_iteration` rounds draws through pass 1 and back through pass 2. The shader is the scene's; what
// its passes compute is its own. The working pair is kept between frames and remade only when its
// size changes, so a steady frame allocates nothing.
class CopyTexture : public engine::Component {
public:
    enum class DownSampleMode { Off = 0, Half = 1, Quarter = 2 };

    std::shared_ptr<engine::Texture> source;
    std::shared_ptr<engine::Texture> destination;
    std::shared_ptr<const TextureShader> _shader;
    DownSampleMode _downSampleMode = DownSampleMode::Quarter;
    int _iteration = 4;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("_downSampleMode", s._downSampleMode);
        visit("_iteration", s._iteration);
    }

    CopyTexture() = default;
    // Copies take the settings; each keeps its own working pair.
    CopyTexture(const CopyTexture& other);

protected:
    void Update() override;

private:
    // Makes the working pair `divisor` times smaller than the source (at least 1 x 1).
    void PrepareWorkingPair(int divisor);

    std::unique_ptr<engine::Texture> a_, b_;
};
