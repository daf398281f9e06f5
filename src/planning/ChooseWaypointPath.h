#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "grid/WaypointPath.h"
#include "planning/CellMarkers.h"
#include "planning/Choice.h"
#include "planning/WaypointUndo.h"

class GameManager;
class GridCell;
class PlayerCharacter;

// The markers of a path's end cell: which of its four icons show over it.
struct EndCellIcons {
    GridCell* cell = nullptr;
    bool fullCover = false, halfCover = false, bomb = false, extraction = false;
    void hide();
    // Tells the view what shows: the icons stand 2 above the cell's point.
    void publish() const;
    // Full and half cover by the cell's height; in bomb defusal the bomb icon, in extraction the
    // extraction icon (the battle's zone), either of which hides the cover icons.
    void update(GridCell* endCell, const GameManager* battle);
};

// The tool that lays a soldier's move: waypoints with a facing each, joined into one route. Tapping a free
// cell adds a waypoint and opens its facing; holding drags it; a held finger turns the facing. Switched to
// hold position it only turns the soldier where he stands (and, suppressing, previews his cone of fire).
class ChooseWaypointPath : public Choice, public UndoablePathTool {
public:
    using UndoManager = WaypointUndoManager;

    static constexpr float allowedCellYOffset = 0.1f;
    static constexpr float rotChangeThreshold = 1.0f;
    static constexpr int suppressionHalfAngle = 10;
    // A hit point snaps to the nearest allowed (or path) cell nearer than this.
    static constexpr float snapDistance = 1.5f;

    explicit ChooseWaypointPath(PlayerCharacter& soldier, float speedMult = 1);
    ChooseWaypointPath(PlayerCharacter& soldier, GridCell* secondWaypointCell, float secondRotation,
                       float speedMult = 1);
    // Re-planning: the old tool's waypoints, history and mode; its claim on the path's end is released.
    explicit ChooseWaypointPath(ChooseWaypointPath& oldChoice);

    std::shared_ptr<UndoManager> undoManager;
    bool holdingPosition = false;
    bool holdPositionMode = false;
    bool isSuppressing = false;
    std::unique_ptr<WaypointPath> waypointPath;
    WaypointPath::WaypointList backupPath;
    GridCell* requiredSecondCell = nullptr;
    engine::Ref<PlayerCharacter> activeCharacter;
    float pathLengthLimit = 0;
    std::vector<GridCell*> allowedCells;
    bool rotatingCharacter = false;
    // The cells whose allowed-move and viewed-cell markers show.
    CellMarkers allowedMoveIndicators{CellMarkers::AllowedMove};
    CellMarkers allowedViewIndicators{CellMarkers::AllowedView};
    EndCellIcons icons;
    std::vector<GridCell*> viewableCells;
    float lastRotation = 0;
    // The unscaled time of the last suppression preview tracer (one every 0.2 s at most).
    float lastTracerTime = -1;
    float timeToMove = 5;
    float speedMult = 1;

    void initialize() override;
    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override { return true; }

    void setHoldPosition(bool isSuppress);
    void setSuppress();
    void setMove();
    // Cuts the path back so that it ends on no cell another soldier or a visible enemy ends the turn on.
    virtual void makeWaypointPathLegal();
    void updatePathLengthLimit();
    virtual void DisplayViewableCells();
    // The suppression preview: a tracer along the chosen facing from the soldier's gun height.
    void spawnFakeTracers();
    void stopShowingVisibleCells();
    void clearClaimedFromAllowedCells();
    virtual void resetAllowedCells();
    GridCell* closestLegalCell(GridCell* hitCell, engine::Vector3 hitPoint) const;
    void addWaypoint(GridCell* cell);
    virtual void startRotation();
    // Settles a dragged waypoint (merged into one it was dropped on, for undo), shows the compass of the
    // waypoint whose facing is chosen next and takes its facing as lastRotation; returns that waypoint's
    // cell.
    GridCell* beginFacingChoice();
    virtual void endRotation();
    void updateRotation();
    // The soldier's start facing: his leaning direction while he leans. The orders file's routes start so.
    static float startFacing(const PlayerCharacter& pc);

protected:
    // For the variants: the tool around a path of their own making.
    ChooseWaypointPath(PlayerCharacter& soldier, std::unique_ptr<WaypointPath> path,
                       GridCell* requiredSecond);

    WaypointUndoManager& undoRecords() override { return *undoManager; }
    WaypointPath& editedPath() override { return *waypointPath; }
    bool choosingFacing() const override { return rotatingCharacter; }
    void finishFacing() override { endRotation(); }
    void refreshAllowedCells() override { resetAllowedCells(); }
    GridCell* soldierCell() const override;

    // The sprint tool shares this design: its path is a sprint, its reach and tick marks scale with its
    // speed factor, it has no hold mode, and only its last waypoint has a facing to choose.
    virtual bool sprintTool() const { return false; }
    virtual float tickSpeed() const;
    void moveModeFrame();
    // A waypoint was just placed or picked (by a drag's release when `tapped` is false): the move tool
    // chooses its facing; the sprint tool only for its last waypoint.
    virtual void waypointSettled(bool tapped);
    PlayerCharacter& soldier() const;
    void redrawTickMarks();
    // The cell under the pointer, snapped; none without a hit.
    GridCell* pointedCell() const;
    // A soldier still in the game without an order stands on the cell: no path may end there.
    bool unplannedSoldierOn(const GridCell& cell) const;
    // Off every room and off the extraction zone: no waypoint goes there.
    bool outsideEveryRoom(const GridCell& cell) const;
    void openDoorsOnRouteForPreview(std::vector<GridCell*>& opened);
    // Opens the closed door next to the pivot that the facing points at (within 22.5 degrees) and returns
    // the cell the soldier would lean into.
    GridCell* openFacedDoorAndLean(GridCell& pivot, float facing, std::vector<GridCell*>& opened);
    static void closePreviewDoors(const std::vector<GridCell*>& opened);

private:
    void holdModeFrame();
};
