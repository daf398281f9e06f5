#pragma once
#include <cstdint>
#include <vector>

#include "grid/WaypointPath.h"

class GridCell;

// One edit of a planned path, kept so the undo button can take it back.
struct WaypointAction {
    enum class actionType : int32_t {
        reposition = 0,
        redirect = 1,
        repositionAndRedirect = 2,
        add = 3,
        remove = 4
    };

    actionType action = actionType::reposition;
    // The waypoint object the edit concerns (it may have left the path since).
    WaypointPath::WaypointRef modifiedWaypoint;
    GridCell* oldCell = nullptr;
    float oldDirection = 0;
    int32_t oldIndex = 0;
};

// The edit history of a path tool. A rebuilt order's tool takes over the same manager, so the history
// survives re-planning within a turn. The tool reports the gestures; the manager turns them into records.
class WaypointUndoManager {
public:
    std::vector<WaypointAction> actions;  // newest last
    // The waypoint being moved or turned by the gesture in progress, its cell and facing when it began.
    WaypointPath::WaypointRef affectedWaypoint;
    GridCell* prevCell = nullptr;
    float prevRot = 0;

    void startedMoving(const WaypointPath::WaypointRef& waypoint, GridCell* cellFrom);
    void moveDone();
    void movedWaypoint(const WaypointPath::WaypointRef& waypoint, GridCell* oldCell);
    // A move ended on a neighbour's cell and the neighbour was merged away: the record brings it back.
    void moveMerged(const WaypointPath::WaypointRef& goneWaypoint, int32_t index);
    void removedWaypoint(const WaypointPath::WaypointRef& waypoint, GridCell* oldCell, int32_t index);
    void startedRotating(const WaypointPath::WaypointRef& waypoint, float startRot);
    void rotationDone();
    void rotatedWaypoint(const WaypointPath::WaypointRef& waypoint, float oldDirection);
    void addedWaypoint(const WaypointPath::WaypointRef& newWaypoint);
    void movedAndRotatedWaypoint(const WaypointPath::WaypointRef& waypoint, GridCell* oldCell,
                                 float oldDirection);

    // Points every record of `from` at `to` (the path was rebuilt with new waypoint objects).
    void retarget(const WaypointPath::WaypointRef& from, const WaypointPath::WaypointRef& to);
    void clear();
    bool empty() const { return actions.empty(); }
};

// The part of a path tool that undo drives: the path it edits, and the refresh of its allowed cells.
class UndoablePathTool {
public:
    virtual ~UndoablePathTool() = default;
    // Takes back the newest gesture: an added-and-turned waypoint goes, a dragged-and-turned one returns
    // to its cell and facing, a plain turn is reverted.
    void undoLastAction();

protected:
    virtual WaypointUndoManager& undoRecords() = 0;
    virtual WaypointPath& editedPath() = 0;
    virtual bool choosingFacing() const = 0;
    virtual void finishFacing() = 0;
    virtual void refreshAllowedCells() = 0;
    virtual GridCell* soldierCell() const = 0;
};
