/*
 * Keeps the edits of a planned path as a list, newest last, and takes them back from its end. A
 * started call notes the waypoint and its old cell or facing; the matching done call adds a record
 * only if that value has changed. undoLastAction() pops the newest record and applies its reverse
 * to the path, and takes the record below as well when both belong to one gesture.
 */
#include "planning/WaypointUndo.h"

#include "grid/CharacterPlacement.h"

using Ref = WaypointPath::WaypointRef;
using Kind = WaypointAction::actionType;

namespace {
// A missing waypoint or placement counts as having no cell, so the comparisons below need no null
// checks of their own.
GridCell* cellOf(const Ref& wp) {
    return wp && wp->placement ? wp->placement->cell : nullptr;
}
}  // namespace

void WaypointUndoManager::startedMoving(const Ref& waypoint, GridCell* cellFrom) {
    affectedWaypoint = waypoint;
    prevCell = cellFrom;
}

void WaypointUndoManager::moveDone() {
    // A waypoint dropped back on the cell it came from leaves no record, so undo has no empty
    // step.
    if (affectedWaypoint && cellOf(affectedWaypoint) != prevCell) movedWaypoint(affectedWaypoint, prevCell);
    affectedWaypoint.reset();
}

void WaypointUndoManager::movedWaypoint(const Ref& waypoint, GridCell* oldCell) {
    actions.push_back({Kind::reposition, waypoint, oldCell, 0, 0});
}

void WaypointUndoManager::moveMerged(const Ref& goneWaypoint, int32_t index) {
    if (!affectedWaypoint || cellOf(affectedWaypoint) == prevCell) return;
    // The record pairs the neighbour that vanished with the cell the dragged waypoint left. If A
    // is dragged from cell P onto its neighbour B at Q, undo brings B back at P while A stays at
    // Q, so the path has waypoints on both cells again.
    removedWaypoint(goneWaypoint, prevCell, index);
    affectedWaypoint.reset();
}

void WaypointUndoManager::removedWaypoint(const Ref& waypoint, GridCell* oldCell, int32_t index) {
    actions.push_back({Kind::remove, waypoint, oldCell, 0, index});
}

void WaypointUndoManager::startedRotating(const Ref& waypoint, float startRot) {
    affectedWaypoint = waypoint;
    prevRot = startRot;
}

void WaypointUndoManager::rotationDone() {
    if (!affectedWaypoint) return;
    if (affectedWaypoint->placement && affectedWaypoint->placement->rot != prevRot)
        rotatedWaypoint(affectedWaypoint, prevRot);
    affectedWaypoint.reset();
}

void WaypointUndoManager::rotatedWaypoint(const Ref& waypoint, float oldDirection) {
    actions.push_back({Kind::redirect, waypoint, nullptr, oldDirection, 0});
}

void WaypointUndoManager::addedWaypoint(const Ref& newWaypoint) {
    actions.push_back({Kind::add, newWaypoint, nullptr, 0, 0});
    // The new waypoint is treated as being moved from its own cell, so a drag that follows the
    // placing can end in moveDone(). That adds a reposition record above this one if the cell has
    // changed, and nothing otherwise.
    affectedWaypoint = newWaypoint;
    prevCell = cellOf(newWaypoint);
}

void WaypointUndoManager::movedAndRotatedWaypoint(const Ref& waypoint, GridCell* oldCell,
                                                  float oldDirection) {
    actions.push_back({Kind::repositionAndRedirect, waypoint, oldCell, oldDirection, 0});
}

void WaypointUndoManager::retarget(const Ref& from, const Ref& to) {
    // Records are matched by waypoint object, not by cell. Without this, undo after a rebuild
    // would act on objects the new path doesn't hold.
    for (WaypointAction& a : actions)
        if (a.modifiedWaypoint == from) a.modifiedWaypoint = to;
    if (affectedWaypoint == from) affectedWaypoint = to;
}

// prevCell and prevRot may stay as they are, since they are read only while affectedWaypoint is
// set.
void WaypointUndoManager::clear() {
    actions.clear();
    affectedWaypoint.reset();
}

void UndoablePathTool::undoLastAction() {
    WaypointUndoManager& undo = undoRecords();
    if (undo.empty()) return;
    // A facing being chosen is settled first, so that its turn is the record undone.
    if (choosingFacing()) finishFacing();
    // Settling the facing runs the tool's own code, which may change the records, so the list is
    // tested again before back() is called on it.
    if (undo.empty()) return;
    WaypointPath& path = editedPath();
    // A copy is needed: pop_back() destroys the element that a reference would point to.
    const WaypointAction r = undo.actions.back();
    undo.actions.pop_back();
    switch (r.action) {
        case Kind::reposition:
            path.unselectWaypoint();
            path.moveWaypoint(r.modifiedWaypoint, r.oldCell);
            refreshAllowedCells();
            break;
        case Kind::redirect: {
            // A turn changes no cell, so the allowed cells are refreshed only if the record below
            // moves, adds or removes the waypoint.
            path.changeRotation(r.modifiedWaypoint, r.oldDirection);
            // A turn is half of a gesture when the record below it concerns the same waypoint (added or
            // dragged, then turned); the start waypoint is only ever turned.
            if (cellOf(r.modifiedWaypoint) == soldierCell() || undo.empty()) break;
            const WaypointAction n = undo.actions.back();
            // With "add W, turn W" on the list, one undo takes both and W is gone. With "add W,
            // turn V" it only turns V back, and W waits for the next undo.
            if (n.modifiedWaypoint != r.modifiedWaypoint) break;
            undo.actions.pop_back();
            switch (n.action) {
                case Kind::reposition:
                    // For a waypoint dragged from P to Q and then turned from 90 to 180, the
                    // facing is already back at 90 here, and this returns it to P.
                    path.moveWaypoint(n.modifiedWaypoint, n.oldCell);
                    refreshAllowedCells();
                    break;
                case Kind::add:
                    path.removeWaypoint(n.modifiedWaypoint);
                    refreshAllowedCells();
                    break;
                case Kind::remove:
                    path.bringBackWaypoint(n.modifiedWaypoint, n.oldCell, n.oldIndex);
                    refreshAllowedCells();
                    break;
                case Kind::redirect:
                case Kind::repositionAndRedirect:
                    break;  // an earlier turn of the same waypoint: dropped, not undone
            }
            break;
        }
        case Kind::repositionAndRedirect:
            path.moveWaypoint(r.modifiedWaypoint, r.oldCell);
            path.changeRotation(r.modifiedWaypoint, r.oldDirection);
            refreshAllowedCells();
            break;
        case Kind::add:
            path.removeWaypoint(r.modifiedWaypoint);
            refreshAllowedCells();
            break;
        case Kind::remove:
            // The stored index puts the waypoint back at its old place in the order of the path,
            // which the cell alone would not tell.
            path.bringBackWaypoint(r.modifiedWaypoint, r.oldCell, r.oldIndex);
            refreshAllowedCells();
            break;
    }
}
