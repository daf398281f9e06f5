/*
 * Draws the texture as one quad over the widget's rectangle, turning uvRect's size into far edges.
 */
#include "engine/ui/UiTexture.h"

#include "engine/ui/UiQuadWriter.h"

namespace engine {

void UiTexture::Fill(UiQuadWriter& out) const {
    if (!texture_) return;
    out.Quad(texture_, localRect(),
             UiRect(uvRect.x, uvRect.y, uvRect.x + uvRect.width, uvRect.y + uvRect.height), color);
}

}  // namespace engine
