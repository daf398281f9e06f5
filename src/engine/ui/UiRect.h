#pragma once
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle by its edges (y up). Used for widget rectangles in their own units, clip
// rectangles in screen pixels and texture coordinates.
struct UiRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    constexpr UiRect() = default;
    constexpr UiRect(float x0, float y0, float x1, float y1) : xMin(x0), yMin(y0), xMax(x1), yMax(y1) {}

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool Overlaps(const UiRect& o) const {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        UiRect r(std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
                 std::min(a.yMax, b.yMax));
        if (r.xMax < r.xMin) r.xMax = r.xMin;
        if (r.yMax < r.yMin) r.yMax = r.yMin;
        return r;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
