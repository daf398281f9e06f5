/*
 * Draws the widget draw list over the finished scene with one shader program and one vertex array.
 * Init has to succeed before Draw, which uploads all vertices and indices at once and then issues
 * the commands in list order, so later widgets cover earlier ones. Each command brings its own
 * clip box and texture, the latter looked up in the texture cache.
 */
#include "engine/sdl/GlUiRenderer.h"

#include <cmath>
#include <cstddef>

#include "engine/ui/UiDrawList.h"

namespace engine::sdl {
namespace {

// Positions are pixels from the bottom left corner, y up. On a screen 800 wide, x = 200 becomes
// 200 / 800 * 2 - 1 = -0.5.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// A command without a texture samples the cache's white one, which leaves the plain vertex colour.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace

GlUiRenderer::~GlUiRenderer() {
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

bool GlUiRenderer::Init(std::string& error) {
    if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
    screenSize_ = program_.Uniform("uScreenSize");
    texture_ = program_.Uniform("uTexture");
    // Atlases must not bleed across their edges; widgets are drawn near one texel per pixel.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array has to be bound first, as it records the index buffer and the attribute
    // layout set below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlUiRenderer::Draw(const UiDrawList& list, int width, int height, uint64_t frame) {
    // Reset before the early return, since GlRenderer adds this count to the frame's total even
    // when nothing is drawn.
    drawCalls_ = 0;
    if (list.commands.empty() || list.vertices.empty()) return;
    glViewport(0, 0, width, height);
    // The scene pass leaves the depth test on, and widgets at a constant depth would otherwise be
    // tested against it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(screenSize_, float(width), float(height));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    // The sampler overrides the texture's own settings, so a texture that tiles in the scene is
    // clamped here.
    glBindSampler(0, sampler_);
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, unlike that of the index buffer, so it is
    // made again for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const UiDrawCommand& command : list.commands) {
        // Commands reaching past the index list are skipped rather than read out of bounds.
        if (command.indexCount == 0 || size_t(command.firstIndex) + command.indexCount > list.indices.size())
            continue;
        // A negative clip width or height means no clipping, while a zero one hides the whole
        // command.
        if (command.clipWidth >= 0 && command.clipHeight >= 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(GLint(std::floor(command.clipX)), GLint(std::floor(command.clipY)),
                      GLsizei(std::ceil(command.clipWidth)), GLsizei(std::ceil(command.clipHeight)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Get also marks the texture as used this frame, which keeps it from being freed.
        glBindTexture(GL_TEXTURE_2D, textures_.Get(command.texture, frame));
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(command.firstIndex) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // A sampler left on unit 0 would go on overriding the settings of textures drawn there later.
    glBindSampler(0, 0);
}

}  // namespace engine::sdl
