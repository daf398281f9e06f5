#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class GridCell;

// The tactical camera of the battle. The grid asks it to centre over a cell; the glide itself comes with
// the camera's own behaviour.
class GameCamera : public engine::Component {
public:
    // The cell the camera was last asked to centre over.
    GridCell* centreTarget = nullptr;
    // The kill camera is gliding; the battle's planning and countdowns wait for it.
    bool actionCamTweening = false;
    // The overhead layer is switched off for the close-up views.
    bool overheadLayerHidden = false;
    // A planning tool follows the pointer: the drag is the plan's, not the camera's.
    bool movementClaimed = false;
    // The camera is panning or gliding; the planning tools ignore the pointer meanwhile.
    bool isCameraMoving = false;
    // Off while a planning tool turns a soldier's facing.
    bool allowCameraMovement = true;

    // The object the camera pans and turns about (none: the camera's own) and its zoom.
    engine::Ref<engine::Object> pivot;
    float notFov = 0;

    void CenterOverGuy(GridCell* guyCell) { centreTarget = guyCell; }
};
