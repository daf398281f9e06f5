#pragma once
#include <epoxy/gl.h>

#include <cstdint>

namespace engine::sdl {

// The vertex every scene draw uses, from uploaded meshes and from the lines and particles built each
// frame: position, normal, 8-bit colour and texture coordinate, interleaved.
struct GlVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
};

// Describes GlVertex to the vertex array object that is bound (attribute locations 0 to 3).
void DescribeGlVertex();

}  // namespace engine::sdl
