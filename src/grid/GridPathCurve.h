#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"

// A level designer's aid: a curve through grid cells (the column as the key's time, the row as its value)
// drawn over the grid as a red polyline with a marker sphere at `pointOnCurve` of its span. It changes
// nothing in play; the scene rebuilds it when it loads, and the developer overlay shows its drawing.
class GridPathCurve : public engine::Component {
public:
    engine::AnimationCurve curve;
    std::vector<engine::Vector2> cells;
    int32_t nodesToDraw = 10;
    int32_t leftX = 0;
    int32_t rightX = 0;
    float pointOnCurve = 0;

    void RebuildCurve();
    static engine::Vector3 KeyframeToWorld(const engine::Keyframe& keyframe);
    // The drawing; clamps `nodesToDraw` to [2, 500] and keeps it. Nothing for a curve of fewer than 2 keys.
    engine::Gizmos DrawGizmos();

protected:
    void Awake() override { RebuildCurve(); }
};
