#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Transform;

// A 2D affine map, x' = a x + c y + tx, y' = b x + d y + ty: a widget's local units to its parent's,
// or (composed) to screen pixels.
struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `inner`: (this * inner)(p) == this(inner(p)).
    UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False (and `out` untouched) when the map collapses an axis, as a zero scale does.
    bool Invert(UiAffine& out) const;

    static UiAffine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static UiAffine Scale(float s) { return {s, 0, 0, s, 0, 0}; }
    // The object's local position, rotation (its xy-plane part) and scale, depth ignored.
    static UiAffine FromLocal(const Transform& transform);
};

}  // namespace engine
