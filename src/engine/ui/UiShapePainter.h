#pragma once
#include "engine/ui/UiSpriteRecipe.h"

namespace engine {

class Texture;

// Paints a sprite recipe into a tile of a texture (anti-aliased by 4 x 4 supersampling, layers blended
// over each other), then copies the tile's edge pixels outwards into `extrude` pixels of padding so that
// a filtered, stretched sprite does not fade at its edges.
class UiShapePainter {
public:
    static void Paint(Texture& texture, int x, int y, const UiSpriteRecipe& recipe, int extrude);
};

}  // namespace engine
