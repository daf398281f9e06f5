// Selecting, adding, moving, turning and removing the waypoints of a planned move.
#include <algorithm>

#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "grid/PathNodeGraphic.h"
#include "grid/WaypointPath.h"
#include "planning/Compass.h"

// `wp` may refer to an element of the list itself, as when removeLastWaypoint passes back(), so it
// must not be read after the erase. A waypoint not in the list is ignored and keeps its marker.
void WaypointPath::erase(const WaypointRef& wp) {
    auto it = std::find(waypoints->begin(), waypoints->end(), wp);
    if (it == waypoints->end()) return;
    (*it)->returnMarker();
    waypoints->erase(it);
}

WaypointPath::WaypointRef WaypointPath::selectWaypoint(GridCell* cell) {
    auto it = std::find_if(waypoints->begin(), waypoints->end(),
                           [cell](const WaypointRef& wp) { return wp->placement->cell == cell; });
    if (it == waypoints->end()) return nullptr;
    isWaypointSelected = true;
    if (it != waypoints->begin()) beforeWaypoint = *(it - 1);
    selectedWaypoint = *it;
    if (it + 1 != waypoints->end()) afterWaypoint = *(it + 1);
    // Regenerates the placements and drawn legs only; `curvedPath` is left as it was.
    generatePath();
    return selectedWaypoint;
}

// Ends the selection by clearing the flag and both neighbours, while selectedWaypoint itself stays
// set. That is why setSelectedCell and setSelectedRotation test the flag as well as the pointer.
void WaypointPath::unselectWaypoint() {
    if (selectedWaypoint)
        if (PathNodeGraphic* marker = selectedWaypoint->graphic.get())
            if (Compass* ring = marker->rotationCompass.get()) ring->ToggleMeshes(false);
    isWaypointSelected = false;
    beforeWaypoint.reset();
    afterWaypoint.reset();
}

// Walks the route counting the waypoints passed. With waypoints on A, D and G and a cell between D
// and G, `k` has reached 2 and beforeWaypoint is D, so the new waypoint goes in at index 2, ahead
// of G. `facing` receives the route's own rotation at that cell. Needs a path; returns -1 if the
// cell is not on it.
int32_t WaypointPath::insertIndexFor(const GridCell* cell, float& facing) {
    int32_t k = 0;
    for (const auto& p : *path->placements) {
        if (p->cell == cell) {
            facing = p->rot;
            return k;
        }
        if (k < int32_t(waypoints->size()) && p->cell == (*waypoints)[size_t(k)]->placement->cell) {
            beforeWaypoint = (*waypoints)[size_t(k)];
            ++k;
        }
    }
    return -1;
}

// A cell off the route extends the plan at its end, while one on the route splits the leg running
// through it. A cell that already has a waypoint changes nothing.
void WaypointPath::addWaypoint(GridCell* cell) {
    if (isAlreadyWaypoint(cell)) return;
    if (!isOnPath(cell)) {
        // Taken before the push_back, after which lastWaypoint() would be the new one.
        beforeWaypoint = lastWaypoint();
        waypoints->push_back(
            std::make_shared<Waypoint>(cell, lastWaypoint()->placement->rot, true, isSprinting));
        rebuild();
        selectedWaypoint = waypoints->back();
        isWaypointSelected = true;
        // Needs the rebuilt path, beforeWaypoint, and the selection just set, because the turn
        // goes through setSelectedRotation.
        fixSelectedWaypointRotationForDoor();
        // The appended waypoint is now the last, so in a sprinting plan the arrow moves to it.
        refreshSprintArrows();
        return;
    }
    float facing = 0;
    int32_t k = insertIndexFor(cell, facing);
    if (k < 0) return;
    auto added = std::make_shared<Waypoint>(cell, facing, true, isSprinting);
    // Read before the insert, which puts the new waypoint at index k and moves this one up.
    if (k < int32_t(waypoints->size())) afterWaypoint = (*waypoints)[size_t(k)];
    waypoints->insert(waypoints->begin() + std::min<int32_t>(k, int32_t(waypoints->size())), added);
    rebuild();
    selectedWaypoint = added;
    isWaypointSelected = true;
    fixSelectedWaypointRotationForDoor();
}

// Turns the selected waypoint to suit the last door passed on the way from the waypoint before it.
// With no door between them, the earlier waypoint's facing is the starting angle.
void WaypointPath::fixSelectedWaypointRotationForDoor() {
    if (!beforeWaypoint || !selectedWaypoint || !path) return;
    GridCell* before = beforeWaypoint->placement->cell;
    GridCell* selected = selectedWaypoint->placement->cell;
    const float fallback = beforeWaypoint->placement->rot;
    float a = fallback;
    int32_t from = path->indexOfCellInPath(before);
    if (from < 0) return;
    bool reached = false;
    // Each further door overwrites the angle, so the last one counts. The selected cell is tested
    // first, so a door on that very cell does not.
    for (int32_t i = from + 1; i < path->Length() && !reached; ++i) {
        GridCell* c = path->getCell(i);
        if (c == selected)
            reached = true;
        else if (c->isDoor())
            a = path->getCell(i - 1)->angleToFaceCell(*c);
    }
    if (!reached) return;
    float chosen = a;
    // The angle stands if the cell leans into cover that way. Otherwise the first direction facing
    // a passable cell wins: for a = 90 the order is 90, 180, 0, -90. If none is passable, the
    // earlier waypoint's facing is used.
    if (!selected->cellLeaningIntoForCover(a)) {
        chosen = fallback;
        for (float candidate : {a, a + 90, a - 90, a - 180}) {
            GridCell* faced = LineHelper::cellDirectlyFacing(*selected, candidate);
            if (faced && faced->isPassable()) {
                chosen = candidate;
                break;
            }
        }
    }
    setSelectedRotation(chosen);
}

// Refuses a cell that the route visits before the preceding waypoint or after the following one,
// which keeps the waypoints in order. On route A B C D E with neighbours on B and D, A and E are
// refused; B, C, D and cells off the route are allowed.
bool WaypointPath::isLegalMove(GridCell* cell) const {
    if (!path || !selectedWaypoint) return true;
    GridCell* start = beforeWaypoint ? beforeWaypoint->placement->cell : selectedWaypoint->placement->cell;
    GridCell* end = afterWaypoint ? afterWaypoint->placement->cell : nullptr;
    enum { Before, Inside, After } phase = Before;
    for (const auto& p : *path->placements) {
        switch (phase) {
            case Before:
                if (p->cell == start) {
                    if (start == cell) return true;
                    phase = Inside;
                } else if (p->cell == cell) {
                    return false;
                }
                break;
            case Inside:
                // Tested before the phase changes, so the following waypoint's own cell is still
                // legal.
                if (p->cell == cell) return true;
                if (p->cell == end) phase = After;
                break;
            case After:
                if (p->cell == cell) return false;
                break;
        }
    }
    return true;
}

// The first waypoint never moves here, and true means that the route was rebuilt. A neighbour's
// cell is accepted; handleMerging deals with the two then sharing it.
bool WaypointPath::setSelectedCell(GridCell* cell) {
    if (isFirstWaypointSelected() || !isWaypointSelected || !selectedWaypoint) return false;
    if (cell == selectedWaypoint->placement->cell || !isLegalMove(cell)) return false;
    selectedWaypoint->changeCell(cell);
    rebuild();
    return true;
}

// Checks neither legality nor selection, so the caller answers for the target cell.
void WaypointPath::moveWaypoint(const WaypointRef& wp, GridCell* cell) {
    wp->changeCell(cell);
    rebuild();
}

void WaypointPath::setSelectedRotation(float rotation) {
    if (!isWaypointSelected || !selectedWaypoint) return;
    changeRotation(selectedWaypoint, rotation);
}

// A turn leaves the cells as they are, so the path only recalculates its rotations, with no new A*
// search.
void WaypointPath::changeRotation(const WaypointRef& wp, float rotation) {
    wp->changeRotation(rotation, path ? angleFromPreviousPointOnPath(wp) : 0);
    if (path) path->recalculateRotations();
}

// Removes at most one neighbour per call, trying the one before first. `waypointRemoved` is
// cleared on entry, so it is null whenever the result is false; otherwise it keeps the removed
// waypoint alive for the caller.
bool WaypointPath::handleMerging(WaypointRef& waypointRemoved) {
    waypointRemoved.reset();
    if (!selectedWaypoint) return false;
    GridCell* here = selectedWaypoint->placement->cell;
    if (beforeWaypoint && beforeWaypoint != selectedWaypoint && beforeWaypoint->placement->cell == here) {
        waypointRemoved = beforeWaypoint;
        removeBeforeWaypoint();
        return true;
    }
    if (afterWaypoint && afterWaypoint->placement->cell == here) {
        waypointRemoved = afterWaypoint;
        removeAfterWaypoint();
        return true;
    }
    return false;
}

// Puts a removed waypoint back. An oldIndex of -1 means the position is not known: it is then
// worked out from the route if oldCell lies on it, or else the waypoint goes at the end.
void WaypointPath::bringBackWaypoint(const WaypointRef& addedWP, GridCell* oldCell, int32_t oldIndex) {
    unselectWaypoint();
    addedWP->placement->cell = oldCell;
    addedWP->returnMarker();
    addedWP->spawnMarker(true, true);
    if (oldIndex != -1) {
        // The list may have shrunk in the meantime; an index past its end appends.
        int32_t at = std::clamp<int32_t>(oldIndex, 0, int32_t(waypoints->size()));
        waypoints->insert(waypoints->begin() + at, addedWP);
        rebuild();
        refreshSprintArrows();
        return;
    }
    if (isOnPath(oldCell)) {
        float facing = 0;
        int32_t k = insertIndexFor(oldCell, facing);
        waypoints->insert(waypoints->begin() + std::clamp<int32_t>(k, 0, int32_t(waypoints->size())),
                          addedWP);
        rebuild();
        return;
    }
    waypoints->push_back(addedWP);
    rebuild();
    refreshSprintArrows();
}

void WaypointPath::removeWaypoint(const WaypointRef& wp) {
    unselectWaypoint();
    erase(wp);
    rebuild();
    refreshSprintArrows();
}

void WaypointPath::removeLastWaypoint() {
    if (waypoints->empty()) return;
    erase(waypoints->back());
    unselectWaypoint();
    if (!waypoints->empty()) rebuild();
    refreshSprintArrows();
}

// Leaves `path` and the curve untouched, which lets clear and reset drop many waypoints without an
// A* run for each.
void WaypointPath::removeLastWaypointNoRepath() {
    if (waypoints->empty()) return;
    erase(waypoints->back());
    refreshSprintArrows();
}

void WaypointPath::removeSelectedWaypoint() {
    if (!selectedWaypoint) return;
    erase(selectedWaypoint);
    rebuild();
    refreshSprintArrows();
}

void WaypointPath::removeBeforeWaypoint() {
    if (!beforeWaypoint) return;
    erase(beforeWaypoint);
    rebuild();
    refreshSprintArrows();
}

void WaypointPath::removeAfterWaypoint() {
    if (!afterWaypoint) return;
    erase(afterWaypoint);
    rebuild();
    refreshSprintArrows();
}

void WaypointPath::clear() {
    clearCurveSegments();
    clearTickMarks();
    while (!waypoints->empty()) removeLastWaypointNoRepath();
}

// Keeps the first waypoint, and with it the starting cell and facing. The route is not regenerated
// here.
void WaypointPath::reset() {
    clearCurveSegments();
    clearTickMarks();
    while (waypoints->size() > 1) removeLastWaypointNoRepath();
}
