#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"

// The facing ring of an arrow path marker: pegs over the turn from the arrival heading to the chosen
// facing, and a translucent arc over the rest of the circle. Both are meshes rebuilt on every tick, into
// the holders' own meshes (made once, then cleared and refilled).
class Compass : public engine::Component {
public:
    int32_t totalTicks = 64;
    // The arc covered by pegs, in degrees; set by Tick.
    float tickDegreesToDraw = 360;
    float innerRadius = 0.32f;
    float outerRadius = 0.4f;
    // One peg's angular width; kept within 0.1 to 10 degrees.
    float degreesThickness = 2;
    // The angular length of one segment of the translucent arc.
    float baseCirclePrecisionDegrees = 4;
    // The holders of the two meshes; a compass without them makes its own on first use.
    engine::Ref<engine::MeshFilter> pegsMeshFilter;
    engine::Ref<engine::MeshFilter> transCircleFilter;
    engine::Color fullColor{1, 0.4375f, 0.008f, 1};
    engine::Color transColor{1, 0.4375f, 0.008f, 0.5f};

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Compass>(*this); }

    // rot is the chosen facing, previousRot the heading the soldier arrives from, both in degrees.
    void Tick(float rot, float previousRot);
    void UpdatePegs();
    void UpdateTransCircle();
    // Switches the renderers of both meshes on or off.
    void ToggleMeshes(bool enable);

private:
    engine::MeshFilter& holder(engine::Ref<engine::MeshFilter>& filter, const char* name);
};
