#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Groups the widgets below its object: their alpha is multiplied by the panel's (and by the alphas of
// panels above it), they are drawn in the order of the panels' `depth` first and their own depth second,
// and with `clipping` set they are cut to the panel's clip rectangle (`clipCenter`, `clipSize`, in the
// panel object's local units; nested clips intersect). A faded-out panel (alpha near 0) takes no input.
class Panel : public Component {
public:
    float alpha = 1;
    int depth = 0;
    bool clipping = false;
    Vector2 clipCenter;
    Vector2 clipSize{100, 100};

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("alpha", s.alpha);
        visit("depth", s.depth);
        visit("clipping", s.clipping);
        visit("clipCenter", s.clipCenter);
        visit("clipSize", s.clipSize);
    }

    UiRect clipRect() const {
        return {clipCenter.x - clipSize.x * 0.5f, clipCenter.y - clipSize.y * 0.5f,
                clipCenter.x + clipSize.x * 0.5f, clipCenter.y + clipSize.y * 0.5f};
    }
};

}  // namespace engine
