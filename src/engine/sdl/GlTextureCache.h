#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Texture;
}

namespace engine::sdl {

// GPU copies of engine textures by texture id, uploaded on first use and whenever the texture's
// version changes, with mipmaps. Row 0 of a texture is its bottom row (v = 0). Copies not used for a
// while are freed. A missing texture draws as plain white.
class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    GLuint Get(const Texture* texture, uint64_t frame);
    GLuint white() const { return white_; }
    void FreeUnused(uint64_t frame, uint64_t maxIdleFrames);

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<uint64_t, Entry> textures_;
    GLuint white_ = 0;
    std::vector<Color32> scratch_;
};

}  // namespace engine::sdl
