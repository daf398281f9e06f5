#pragma once
#include "engine/core/Component.h"

// The facing ring of an arrow path marker: a ring of pegs and the arc of the turn being planned.
class Compass : public engine::Component {
public:
    // The arc's span in degrees (0 when no arc is drawn) and whether the two meshes show.
    float arcDegrees = 0;
    bool meshesShown = true;

    // Turns the ring to (0, previousRot + 90, 0) and redraws the arc for the turn from previousRot to rot.
    void Tick(float rot, float previousRot);
    void ToggleMeshes(bool enable) { meshesShown = enable; }
};
