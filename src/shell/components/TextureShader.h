#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

// An image filter of numbered passes run on the CPU: each pass reads one texture and writes another
// (of its own size, which may differ from the source's). Scenes give filters such as blurs to the
// components that draw through them.
class TextureShader {
public:
    using Pass = std::function<void(const engine::Texture& source, engine::Texture& target)>;

    std::string name;
    std::vector<Pass> passes;

    // Runs pass `pass`; a pass the shader lacks is a plain copy (logged once per shader).
    void Blit(const engine::Texture& source, engine::Texture& target, int pass) const;
    // Resamples source onto target's size, taking the nearest texel.
    static void Copy(const engine::Texture& source, engine::Texture& target);

private:
    mutable bool warned_ = false;
};
