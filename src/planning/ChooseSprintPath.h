#pragma once
#include "planning/ChooseWaypointPath.h"

// The tool of the sprint and the ghost move: a waypoint path laid like a move, but as a sprint path whose
// reach and tick marks scale with `speedFactor`, a facing chosen only at its last waypoint, and no hold or
// suppression mode. Its undo works as the move tool's.
class ChooseSprintPath : public ChooseWaypointPath {
public:
    explicit ChooseSprintPath(PlayerCharacter& soldier);
    ChooseSprintPath(PlayerCharacter& soldier, GridCell* secondWaypointCell, float secondRotation);
    // Re-planning; the speed factor is the sprint's again (the ghost move sets its own afterwards).
    explicit ChooseSprintPath(ChooseSprintPath& oldChoice);

    float speedFactor = 1.5f;

    void initialize() override;
    void startRotation() override;
    void endRotation() override;
    void DisplayViewableCells() override;
    float sprintSpeed() const;

protected:
    bool sprintTool() const override { return true; }
    float tickSpeed() const override { return sprintSpeed(); }
    void waypointSettled(bool tapped) override;

private:
    // Settles a waypoint placed before the end of the path, which has no facing to choose.
    void movePlaced();
};
