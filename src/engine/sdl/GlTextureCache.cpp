/*
 * Keeps one GL texture per engine texture id and hands out its name, copying the pixels again only
 * when the recorded version differs from the texture's. Each upload fills the whole mipmap chain
 * on the CPU through a shared scratch buffer. Get stamps the entry with the frame number, and
 * FreeUnused later deletes entries by that stamp. A GL context must be current throughout.
 */
#include "engine/sdl/GlTextureCache.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

namespace engine::sdl {
namespace {

// Uploads the image and its mipmap chain. The chain is built here by averaging 2x2 blocks rather than
// with glGenerateMipmap: on software rasterisers a texture whose levels the GPU rendered makes every
// frame that samples it wait for all queued drawing first.
void UploadWithMipmaps(int width, int height, const Color32* pixels, std::vector<Color32>& scratch) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    std::vector<Color32> level(pixels, pixels + size_t(width) * height);
    int levelIndex = 0;
    // Halves each side, never below 1, until the level is 1x1: 5x3 gives 2x1, then 1x1, so
    // levelIndex ends at 2.
    while (width > 1 || height > 1) {
        int w = std::max(1, width / 2), h = std::max(1, height / 2);
        scratch.resize(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // The clamp matters once a side is down to 1: the second sample then
                        // repeats the only row or column instead of reading past the level.
                        int sx = std::min(x * 2 + dx, width - 1), sy = std::min(y * 2 + dy, height - 1);
                        const Color32& p = level[size_t(sy) * width + sx];
                        sum[0] += p.r;
                        sum[1] += p.g;
                        sum[2] += p.b;
                        sum[3] += p.a;
                    }
                // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1.
                scratch[size_t(y) * w + x] = Color32(uint8_t((sum[0] + 2) / 4), uint8_t((sum[1] + 2) / 4),
                                                     uint8_t((sum[2] + 2) / 4), uint8_t((sum[3] + 2) / 4));
            }
        level.swap(scratch);
        width = w;
        height = h;
        glTexImage2D(GL_TEXTURE_2D, ++levelIndex, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelIndex);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const Color32 white(255, 255, 255, 255);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    UploadWithMipmaps(1, 1, &white, scratch_);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const Texture* texture, uint64_t frame) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
    Entry& entry = textures_[texture->id()];
    entry.lastUsedFrame = frame;
    // A hit returns without binding anything, so callers bind the name themselves.
    if (entry.version == texture->version()) return entry.name;
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    UploadWithMipmaps(texture->width(), texture->height(), texture->pixels().data(), scratch_);
    entry.version = texture->version();
    return entry.name;
}

void GlTextureCache::FreeUnused(uint64_t frame, uint64_t maxIdleFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With a limit of 600, a sweep at frame 1200 keeps an entry last used at 600 and frees one
        // from 599.
        if (frame - it->second.lastUsedFrame > maxIdleFrames) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
