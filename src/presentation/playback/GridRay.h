#pragma once
#include "engine/math/Vector3.h"

// Rays against the level's grid. The walls, cover and doors are drawn from the grid's cells and carry no
// colliders, so what must not pass through them (tracers, the close-up cameras) asks the grid instead.
// A cell stops a ray below its top: walls and hard cover (half cover and up), and doors while shut;
// penetrable cover lets it through.
class GridRay {
public:
    // How far from `from` along `dir` the first stopping cell lies, up to `reach`; the cell `from` stands in
    // does not count (a muzzle pokes into the wall it is held against).
    static float Reach(engine::Vector3 from, engine::Vector3 dir, float reach);
    // Whether the straight line between the points crosses no stopping cell (the cells at its ends aside).
    static bool Clear(engine::Vector3 from, engine::Vector3 to);
    // Whether the point lies inside a stopping cell, below its top.
    static bool InsideBlocking(engine::Vector3 point);
    // `eye` brought toward `target` until no stopping cell stands between them, at least `margin` short of
    // the first one (and never closer to the target than `closest`).
    static engine::Vector3 PullIn(engine::Vector3 eye, engine::Vector3 target, float margin = 0.3f,
                                  float closest = 0.5f);
};
