#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/ui/UiAffine.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Appends a widget's quads to the frame's draw list: maps local corners to screen pixels, multiplies
// colours by the panel alpha and starts a new draw command only when the texture or clip changes, so
// consecutive quads of one atlas batch together.
class UiQuadWriter {
public:
    explicit UiQuadWriter(UiDrawList& list) : list_(list) {}

    // Settings for the widget about to be written; `clip` null for none (screen pixels).
    void BeginWidget(const UiAffine& localToScreen, const UiRect* clip, float alpha);

    void Quad(const Texture* texture, const UiRect& local, const UiRect& uv, Color color);
    // Corners and texture coordinates in the order bottom left, bottom right, top right, top left.
    void Quad(const Texture* texture, const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uv,
              Color color);

private:
    UiDrawCommand& CommandFor(const Texture* texture);

    UiDrawList& list_;
    UiAffine map_;
    UiRect clip_;
    bool clipped_ = false;
    float alpha_ = 1;
};

}  // namespace engine
