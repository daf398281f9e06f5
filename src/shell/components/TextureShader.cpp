/*
 * Runs a numbered pass from one texture to another and falls back to a nearest-texel copy,
 * applying the target's pixels afterwards.
 */
#include "shell/components/TextureShader.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

void TextureShader::Blit(const engine::Texture& source, engine::Texture& target, int pass) const {
    // The last test catches an empty slot, since calling an empty std::function throws.
    if (pass >= 0 && size_t(pass) < passes.size() && passes[size_t(pass)]) {
        passes[size_t(pass)](source, target);
    } else {
        if (!warned_) engine::Log::Warning("TextureShader " + name + " has no pass " + std::to_string(pass));
        warned_ = true;
        Copy(source, target);
    }
    target.Apply();
}

void TextureShader::Copy(const engine::Texture& source, engine::Texture& target) {
    // An empty source has no texel to read, so the target keeps its pixels.
    if (source.width() <= 0 || source.height() <= 0) return;
    // Integer division picks the texel: from 4 wide to 2 wide, x of 0 and 1 read columns 0 and 2.
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            target.SetPixel(
                x, y,
                source.GetPixel(x * source.width() / target.width(), y * source.height() / target.height()));
    target.Apply();
}
