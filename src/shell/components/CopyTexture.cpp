/*
 * Each frame fills a_ from the source at the chosen size, sends it to b_ and back through the
 * shader, then copies a_ to the destination. Every round ends in a_, so the last copy is right for
 * any iteration count, zero included.
 */
#include "shell/components/CopyTexture.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "shell/components/TextureShader.h"

// a_ and b_ stay null here, so the copy makes its own pair on its first working Update.
CopyTexture::CopyTexture(const CopyTexture& other)
    : Component(other),
      source(other.source),
      destination(other.destination),
      _shader(other._shader),
      _downSampleMode(other._downSampleMode),
      _iteration(other._iteration) {}

void CopyTexture::Update() {
    if (!source || !destination || !_shader) return;
    switch (_downSampleMode) {
        case DownSampleMode::Half:
            PrepareWorkingPair(2);
            TextureShader::Copy(*source, *a_);
            break;
        case DownSampleMode::Quarter:
            PrepareWorkingPair(4);
            _shader->Blit(*source, *a_, 0);
            break;
        case DownSampleMode::Off:
            PrepareWorkingPair(1);
            TextureShader::Copy(*source, *a_);
            break;
    }
    for (int i = 0; i < _iteration; ++i) {
        _shader->Blit(*a_, *b_, 1);
        _shader->Blit(*b_, *a_, 2);
    }
    TextureShader::Copy(*a_, *destination);
}

void CopyTexture::PrepareWorkingPair(int divisor) {
    // Integer division rounds down, so a 5 x 3 source at divisor 4 gives 1 and 0, and the 0 is
    // raised to 1.
    int width = std::max(1, source->width() / divisor);
    int height = std::max(1, source->height() / divisor);
    if (a_ && a_->width() == width && a_->height() == height) return;
    a_ = std::make_unique<engine::Texture>(width, height);
    b_ = std::make_unique<engine::Texture>(width, height);
}
