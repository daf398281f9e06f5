#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/GridCell.h"

class OverlayElement;

// The door object of a door cell: it shows the door's state. The grid sets the simulation state and hands it
// here; recording the change and animating the leaf come with the battle's playback.
class WorldDoor : public engine::Component {
public:
    GridCell::doorState state = GridCell::doorState::Closed;
    bool isSecondary = false;
    // The marker shown on a wedged door, or none.
    engine::Ref<OverlayElement> wedgeIcon;
    // The state changes handed over, in order, for playback to record and show.
    std::vector<GridCell::doorState> stateChanges;

    void SetState(GridCell::doorState doorState, bool secondary);
    // Opens at once into the open pose for the chosen side; nothing is recorded.
    void startOpen(bool secondary);
};
