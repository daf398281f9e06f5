#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <string>

#include "engine/sdl/GlProgram.h"
#include "engine/sdl/GlTextureCache.h"

namespace engine {
struct UiDrawList;
}

namespace engine::sdl {

// Paints the widget toolkit's draw list over the frame: pixel positions (origin at the lower left),
// alpha blending, no depth, each command clipped to its rectangle.
class GlUiRenderer {
public:
    explicit GlUiRenderer(GlTextureCache& textures) : textures_(textures) {}
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;
    ~GlUiRenderer();

    bool Init(std::string& error);
    void Draw(const UiDrawList& list, int width, int height, uint64_t frame);
    int drawCalls() const { return drawCalls_; }

private:
    GlTextureCache& textures_;
    GlProgram program_;
    GLint screenSize_ = -1, texture_ = -1;
    GLuint sampler_ = 0, vao_ = 0, vertices_ = 0, indices_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine::sdl
