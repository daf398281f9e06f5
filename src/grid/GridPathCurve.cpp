/*
 * Turns a list of cells into curve keys and samples that curve as straight segments. DrawGizmos
 * relies on the curve and the leftX to rightX span that RebuildCurve leaves behind.
 */
#include "grid/GridPathCurve.h"

#include <algorithm>

#include "engine/math/Mathf.h"

void GridPathCurve::RebuildCurve() {
    curve = engine::AnimationCurve();
    for (const engine::Vector2& cell : cells)
        curve.AddKey(float(engine::Mathf::RoundToInt(cell.x)), float(engine::Mathf::RoundToInt(cell.y)));
    // An empty curve has no first or last key to read; leftX and rightX then keep their earlier
    // values.
    if (curve.length() == 0) return;
    leftX = int32_t(curve.keys().front().time);
    rightX = int32_t(curve.keys().back().time);
}

engine::Vector3 GridPathCurve::KeyframeToWorld(const engine::Keyframe& keyframe) {
    return {keyframe.time, 0.6f, keyframe.value};
}

engine::Gizmos GridPathCurve::DrawGizmos() {
    engine::Gizmos g;
    if (curve.length() < 2) return g;
    const engine::Color red(1, 0, 0, 1);
    // The lower bound also keeps the division below away from zero.
    nodesToDraw = std::clamp(nodesToDraw, 2, 500);
    const float step = float(rightX - leftX) / float(nodesToDraw);
    auto at = [&](float t) { return KeyframeToWorld(engine::Keyframe{t, curve.Evaluate(t), 0, 0}); };
    for (int k = 0; k + 1 < nodesToDraw; ++k)
        g.AddLine(at(float(leftX) + float(k) * step), at(float(leftX) + float(k + 1) * step), red);
    g.AddWireSphere(at(float(leftX) + pointOnCurve * float(rightX - leftX)), 1, red);
    return g;
}
