#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// The widget toolkit's output for one frame: textured, coloured triangles in screen pixels (origin at
// the bottom left, y up), in drawing order, each command with its texture and clip rectangle. The
// windowed backend draws it over the 3D scene; headless tests can inspect it. Texture coordinate (0, 0)
// is the outer corner of Texture pixel (0, 0), the first row, and v grows with the row number, as
// uploading the pixels in order gives in OpenGL. Colours are straight (not premultiplied) alpha and
// multiply the texture's; a plain-colour command has no texture. Textures belong to the toolkit's
// atlases and fonts (kept for the whole run) or to texture widgets; the list is meant to be drawn in
// the frame it was built for.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

struct UiDrawCommand {
    const Texture* texture = nullptr;                             // nullptr: plain colour
    float clipX = 0, clipY = 0, clipWidth = -1, clipHeight = -1;  // negative size: no clipping
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    // Keeps capacity, so a steady frame allocates nothing.
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine
