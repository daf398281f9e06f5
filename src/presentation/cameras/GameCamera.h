#pragma once
#include "engine/core/Component.h"

class GridCell;

// The tactical camera of the battle. The grid asks it to centre over a cell; the glide itself comes with
// the camera's own behaviour.
class GameCamera : public engine::Component {
public:
    // The cell the camera was last asked to centre over.
    GridCell* centreTarget = nullptr;

    void CenterOverGuy(GridCell* guyCell) { centreTarget = guyCell; }
};
