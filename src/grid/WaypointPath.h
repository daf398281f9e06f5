#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/CharacterPlacement.h"

class CharacterPlacementPath;
class CurvedPath;
class GridCell;
class PathNodeGraphic;

// The player's planned move for one soldier: waypoints (a cell and a facing each, the first being the
// soldier's start) joined by A* legs into one placement path in which every waypoint is a frame point, the
// whole-route curve the mover follows, one drawn curve per leg, a node marker per waypoint and up to four
// tick marks labelled with the whole seconds of movement. It reads no input: the planning tools edit it and
// keep it legal.
class WaypointPath {
public:
    class Waypoint {
    public:
        explicit Waypoint(std::shared_ptr<CharacterPlacement> cp, bool isEnabled = true,
                          bool isSprinting = false);
        Waypoint(GridCell* cell, float rotation, bool isEnabled = true, bool isSprinting = false);

        std::shared_ptr<CharacterPlacement> placement;
        engine::Ref<PathNodeGraphic> graphic;

        void changeRotation(float rotation, float lastRotation = 0);
        void changeCell(GridCell* cell);
        void toggleArrow(bool on);
        void enable();
        // A fresh node marker of the kind asked for, at the waypoint's cell and facing.
        void spawnMarker(bool arrow, bool isEnabled);
        void returnMarker();
    };
    using WaypointRef = std::shared_ptr<Waypoint>;
    using WaypointList = std::vector<WaypointRef>;

    WaypointPath(GridCell* initialCell, float initialRotation, bool isSprinting = false);
    WaypointPath(GridCell* initialCell, float initialRotation, GridCell* secondCell, float secondRotation,
                 bool isSprinting = false);
    // Reopens a confirmed plan: shares its waypoint list, clears its legs and tick marks.
    explicit WaypointPath(WaypointPath& originalPath);
    // Hands back the legs and tick marks it drew, which are its own (a reopened copy takes none of them);
    // the waypoints' markers go with the plan that shares them.
    ~WaypointPath();
    WaypointPath(const WaypointPath&) = delete;
    WaypointPath& operator=(const WaypointPath&) = delete;

    std::shared_ptr<WaypointList> waypoints;
    std::shared_ptr<CharacterPlacementPath> path;
    std::shared_ptr<CurvedPath> curvedPath;
    std::vector<std::shared_ptr<CurvedPath>> curveSegments;
    std::vector<engine::Ref<PathNodeGraphic>> tickMarks;
    std::vector<engine::Ref<engine::Component>> timeTickTexts;
    WaypointRef selectedWaypoint;
    bool isWaypointSelected = false;
    WaypointRef beforeWaypoint;
    WaypointRef afterWaypoint;
    int32_t tickMarkStartTime = 0;
    bool isSprinting = false;
    bool isWedging = false;

    // Queries.
    const WaypointRef& firstWaypoint() const { return waypoints->front(); }
    const WaypointRef& lastWaypoint() const { return waypoints->back(); }
    const WaypointRef& secondLastWaypoint() const;
    GridCell* lastCell() const;
    GridCell* secondLastCell() const;
    GridCell* getSelectedCell() const;
    float getSelectedRotation() const;
    bool isFirstWaypointSelected() const;
    bool isLastWaypointSelected() const;
    bool isAlreadyWaypoint(const GridCell* cell) const;
    bool isOnPath(const GridCell* cell) const;
    int32_t getIndex(const WaypointRef& wp) const;
    WaypointRef previousWaypoint(const WaypointRef& curr) const;
    std::vector<GridCell*> cellsOnPath() const;
    WaypointList backupWaypoints() const { return *waypoints; }
    float pathLength() const;
    float pathLengthUpToPreviousWaypoint() const;
    float pathLengthInUnselectedSections() const;
    GridCell* earliestAllowedCell() const;
    float lengthToEarliestAllowedCell() const;
    float angleFromPreviousPointOnPath(const WaypointRef& point) const;

    // Building.
    std::shared_ptr<CharacterPlacementPath> generatePath();
    std::shared_ptr<CurvedPath> generateCurvedPath(bool useRotations = true);
    void initialize();

    // Selection and editing.
    WaypointRef selectWaypoint(GridCell* cell);
    void unselectWaypoint();
    void addWaypoint(GridCell* cell);
    bool setSelectedCell(GridCell* cell);
    bool isLegalMove(GridCell* cell) const;
    void moveWaypoint(const WaypointRef& wp, GridCell* cell);
    bool handleMerging(WaypointRef& waypointRemoved);
    void bringBackWaypoint(const WaypointRef& addedWP, GridCell* oldCell, int32_t oldIndex);
    void fixSelectedWaypointRotationForDoor();
    void setSelectedRotation(float rotation);
    void changeRotation(const WaypointRef& wp, float rotation);

    // Removal; every removal returns the removed waypoint's marker.
    void removeWaypoint(const WaypointRef& wp);
    void removeLastWaypoint();
    void removeLastWaypointNoRepath();
    void removeSelectedWaypoint();
    void removeBeforeWaypoint();
    void removeAfterWaypoint();
    void clear();
    void reset();

    // Visuals.
    void clearCurveSegments();
    void clearTickMarks();
    void clearVisuals();
    void setInactive();
    void activeTickMarks(bool isActive);
    void regenerateTickMarks(float moveSpeed);
    void showOnlyArrowGraphicsForLastWaypoint();
    void showNoArrowGraphics();

private:
    void rebuild();
    void erase(const WaypointRef& wp);
    void refreshSprintArrows();
    // The index at which a waypoint on the route's cell goes, walking the route as an insert does; sets
    // beforeWaypoint on the way.
    int32_t insertIndexFor(const GridCell* cell, float& facing);
    int32_t firstIndexOnPath(const GridCell* cell, int32_t from = 0) const;
    float stepLength(int32_t index) const;
};
