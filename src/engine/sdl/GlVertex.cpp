/*
 * Tells OpenGL how to read the interleaved vertex buffer, one attribute per member of GlVertex.
 */
#include "engine/sdl/GlVertex.h"

#include <cstddef>

namespace engine::sdl {

// Each pointer call also records the buffer bound to GL_ARRAY_BUFFER, so bind the vertex buffer
// first.
void DescribeGlVertex() {
    const GLsizei stride = sizeof(GlVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0 to 1 for the shader: 255 becomes 1.0, 51 becomes 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GlVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
}

}  // namespace engine::sdl
