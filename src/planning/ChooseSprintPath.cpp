/*
 * Lays a sprint route on top of the base waypoint tool and decides what follows once a waypoint
 * has been put down. A settled last waypoint goes on to a facing choice, which startRotation opens
 * and endRotation closes, while a middle one is recorded for undo and let go. The selected
 * waypoint, the undo manager's affected waypoint and lastRotation are shared with the base tool,
 * so each step leaves them ready for the next.
 */
#include "planning/ChooseSprintPath.h"

#include <algorithm>

#include "ai/FieldOfViewHelper.h"
#include "combat/PlayerCharacter.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/PathNodeGraphic.h"
#include "mission/BattleView.h"
#include "planning/Compass.h"
#include "planning/PlanningPointer.h"
#include "shell/VykInput.h"

namespace {
// With no second cell, secondRot is ignored and the path is built from the soldier's own cell and
// start facing alone.
std::unique_ptr<WaypointPath> sprintPath(PlayerCharacter& pc, GridCell* second, float secondRot,
                                         float start) {
    if (second) return std::make_unique<WaypointPath>(pc.MyGridCell(), start, second, secondRot, true);
    return std::make_unique<WaypointPath>(pc.MyGridCell(), start, true);
}
}  // namespace

ChooseSprintPath::ChooseSprintPath(PlayerCharacter& pc)
    : ChooseWaypointPath(pc, sprintPath(pc, nullptr, 0, startFacing(pc)), nullptr) {}

ChooseSprintPath::ChooseSprintPath(PlayerCharacter& pc, GridCell* secondCell, float secondRotation)
    : ChooseWaypointPath(pc, sprintPath(pc, secondCell, secondRotation, startFacing(pc)), secondCell) {}

ChooseSprintPath::ChooseSprintPath(ChooseSprintPath& old) : ChooseWaypointPath(old) {
    waypointPath->isSprinting = old.waypointPath->isSprinting;
}

float ChooseSprintPath::sprintSpeed() const {
    return soldier().moveSpeed() * speedFactor;
}

// The reach is worked out once, here: a base distance of 10 with a factor of 1.5 gives a limit of
// 15. Another speedFactor therefore has to be set before this runs, whereas sprintSpeed reads the
// factor on every call.
void ChooseSprintPath::initialize() {
    BattleView::Get().setUndoButtonShown(true);
    pathLengthLimit = soldier().currentMaxPathDistance(timeToMove) * speedFactor;
    resetAllowedCells();
}

void ChooseSprintPath::waypointSettled(bool tapped) {
    WaypointPath& wp = *waypointPath;
    if (wp.isLastWaypointSelected()) {
        startRotation();
    } else if (tapped) {
        wp.unselectWaypoint();  // a middle waypoint has no facing to choose
        resetAllowedCells();
    } else {
        movePlaced();
    }
}

// Takes a dragged middle waypoint to its final state: either it merges and the undo step keeps the
// removed waypoint with its index, or a plain move is recorded. With no affected waypoint nothing
// is recorded, but the selection and the camera are still released.
void ChooseSprintPath::movePlaced() {
    WaypointPath& wp = *waypointPath;
    if (undoManager->affectedWaypoint) {
        // The index is read before merging, because merging can take a waypoint out of the path
        // and undo needs its former place.
        const int32_t index = wp.getIndex(undoManager->affectedWaypoint);
        WaypointPath::WaypointRef removed;
        if (wp.handleMerging(removed)) {
            redrawTickMarks();
            undoManager->moveMerged(removed, index);
        } else {
            undoManager->moveDone();
        }
    }
    wp.unselectWaypoint();
    resetAllowedCells();
    PlanningPointer::allowCameraMovement(true);
}

void ChooseSprintPath::startRotation() {
    WaypointPath& wp = *waypointPath;
    beginFacingChoice();
    undoManager->affectedWaypoint = wp.selectedWaypoint;
    // Saved before DisplayViewableCells below overwrites lastRotation with the waypoint's present
    // facing; undo would otherwise lose the earlier one.
    undoManager->prevRot = lastRotation;
    // The pointer is left unclaimed (an added waypoint's claim included): only a held press, which claims
    // it, turns the facing, and its release ends the choice; a quick tap is ignored.
    PlanningPointer::claim(false);
    rotatingCharacter = true;
    PlanningPointer::allowCameraMovement(false);
    resetAllowedCells();
    DisplayViewableCells();
}

void ChooseSprintPath::endRotation() {
    undoManager->rotationDone();
    PlanningPointer::allowCameraMovement(true);
    rotatingCharacter = false;
    waypointPath->unselectWaypoint();
    resetAllowedCells();
    stopShowingVisibleCells();
}

// Without a selection the first waypoint serves as pivot, so lastRotation is refreshed even when
// no cells end up shown. Doors are opened just for the sight query, and any early exit added here
// must still pass through closePreviewDoors.
void ChooseSprintPath::DisplayViewableCells() {
    stopShowingVisibleCells();
    WaypointPath& wp = *waypointPath;
    const WaypointPath::WaypointRef& pivotWp = wp.selectedWaypoint ? wp.selectedWaypoint : wp.firstWaypoint();
    GridCell* pivot = pivotWp->placement->cell;
    const float facing = pivotWp->placement->rot;
    lastRotation = facing;
    std::vector<GridCell*> opened;
    openDoorsOnRouteForPreview(opened);
    // Only the last waypoint has a facing to preview; for any other the old view stays cleared.
    if (pivot && wp.isWaypointSelected && wp.isLastWaypointSelected()) {
        GridCell* lean = openFacedDoorAndLean(*pivot, facing, opened);
        const PlayerCharacter& pc = soldier();
        viewableCells = FieldOfViewHelper::visibleCells(*pivot, lean, pc.sight.angleOfView, facing,
                                                        pc.sight.maxVisionDistance);
        allowedViewIndicators = viewableCells;
    }
    closePreviewDoors(opened);
}
