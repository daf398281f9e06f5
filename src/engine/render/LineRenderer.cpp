/*
 * Stores a line's points and works out its width, colour, world positions and bounds. Bad indices
 * are absorbed here rather than reaching the vector.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace engine {

void LineRenderer::setPositionCount(int count) {
    positions_.resize(size_t(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("line renderer '" + name() + "': position index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points; ignored");
        return;
    }
    positions_[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vector3::zero();
}

float LineRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // The multiplier scales the blended width: 1 to 3 at t = 0.5 with multiplier 2 gives 4.
    return (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, t);
}

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    // An out-of-range index yields the zero point, which is still transformed in object space.
    return useWorldSpace ? p : gameObject()->transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(gameObject()->transform().position(), Vector3::zero());
    Bounds b(WorldPosition(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    // Width varies linearly, so its maximum is at one of the two ends.
    b.Expand(std::max(WidthAt(0), WidthAt(1)));
    return b;
}

}  // namespace engine
