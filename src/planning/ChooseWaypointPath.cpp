/*
 * Turns pointer input into a soldier's planned move, or into a facing to hold or suppress, and
 * hands the result to the parent order. After initialize has set the length limit, checkChoice
 * runs one frame at a time: placing or dragging a waypoint leads to a choice of its facing, and
 * ending that choice unselects it. resetAllowedCells rebuilds the cells that picking and snapping
 * read, so it must follow changes of path, selection or mode. Confirming generates the route,
 * claims its last cell and assigns the AI last; the methods that shorten a plan release that claim
 * first.
 */
#include "planning/ChooseWaypointPath.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "ai/orders/MoveIndividual.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Assert.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "grid/PathNodeGraphic.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/Zone.h"
#include "planning/Compass.h"
#include "planning/PlannedPaths.h"
#include "planning/PlanningPointer.h"
#include "platform_sdk/Hublane.h"
#include "shell/ScDebug.h"
#include "shell/VykInput.h"

namespace {

constexpr const char* kPlacedTag = "{hublane:event.setsoldier:player places any solider (places orange t)}";
constexpr const char* kViewTag =
    "{hublane:event.setview:player adjusts the view for a soldier (white circles)}";

void showUndoButton(bool shown) {
    BattleView::Get().setUndoButtonShown(shown);
}

// The path is laid on cells the order panel may cover: the panel folds away while it is laid.
void closeChoicePanel() {
    BattleView::Get().slideInChoices();
}

bool contains(const std::vector<GridCell*>& cells, const GridCell* c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

}  // namespace

// For a leaning soldier the path starts from the facing he had before he leaned, not from where he
// looks at the moment.
float ChooseWaypointPath::startFacing(const PlayerCharacter& pc) {
    return pc.body.isLeaning ? pc.sight.directionWhenStartedLeaning : pc.sight.directionOfView;
}

// The same speedMult also scales pathLengthLimit, so the tick marks and the reach of the move stay
// in proportion.
float ChooseWaypointPath::tickSpeed() const {
    return soldier().moveSpeed() * speedMult;
}

void EndCellIcons::hide() {
    fullCover = halfCover = bomb = extraction = false;
    publish();
}

void EndCellIcons::publish() const {
    using Mark = BattleView::PlanningMark;
    // Without a cell each mark is cleared, even one whose flag is set.
    const std::optional<engine::Vector3> over =
        cell ? std::optional<engine::Vector3>(cell->position() + engine::Vector3{0, 2, 0}) : std::nullopt;
    const std::pair<Mark, bool> shown[] = {{Mark::FullCover, fullCover},
                                           {Mark::HalfCover, halfCover},
                                           {Mark::Bomb, bomb},
                                           {Mark::Extraction, extraction}};
    for (const auto& [mark, on] : shown) BattleView::Get().showPlanningMark(mark, on ? over : std::nullopt);
}

void EndCellIcons::update(GridCell* endCell, const GameManager* battle) {
    fullCover = halfCover = bomb = extraction = false;
    cell = endCell;
    if (!endCell) {
        publish();
        return;
    }
    fullCover = endCell->hasFullCover();
    halfCover = endCell->hasHalfCover();
    if (GameManager::doingBombDefusal()) bomb = endCell->isAdjacentToVisibleBomb();
    if (GameManager::doingExtraction() && battle && battle->extractionZone)
        extraction = battle->extractionZone->IsCellWithinZone(*endCell);
    // The objective's mark replaces the cover marks: a full-cover cell beside a visible bomb shows
    // the bomb alone.
    if (bomb || extraction) fullCover = halfCover = false;
    publish();
}

ChooseWaypointPath::ChooseWaypointPath(PlayerCharacter& pc, float mult)
    : undoManager(std::make_shared<UndoManager>()),
      waypointPath(std::make_unique<WaypointPath>(pc.MyGridCell(), startFacing(pc))),
      activeCharacter(&pc),
      speedMult(mult) {}

// A null secondCell gives a path with the start alone. Otherwise the cell is remembered, so that
// setMove and makeWaypointPathLegal can put a second waypoint back when their cuts leave just the
// start.
ChooseWaypointPath::ChooseWaypointPath(PlayerCharacter& pc, GridCell* secondCell, float secondRotation,
                                       float mult)
    : undoManager(std::make_shared<UndoManager>()),
      waypointPath(secondCell ? std::make_unique<WaypointPath>(pc.MyGridCell(), startFacing(pc), secondCell,
                                                               secondRotation)
                              : std::make_unique<WaypointPath>(pc.MyGridCell(), startFacing(pc))),
      requiredSecondCell(secondCell),
      activeCharacter(&pc),
      speedMult(mult) {}

ChooseWaypointPath::ChooseWaypointPath(PlayerCharacter& pc, std::unique_ptr<WaypointPath> path,
                                       GridCell* requiredSecond)
    : undoManager(std::make_shared<UndoManager>()),
      waypointPath(std::move(path)),
      requiredSecondCell(requiredSecond),
      activeCharacter(&pc) {}

// The undo manager is shared with the old tool, not copied, so the history carries on across
// re-planning.
ChooseWaypointPath::ChooseWaypointPath(ChooseWaypointPath& old)
    : undoManager(old.undoManager),
      holdPositionMode(old.holdPositionMode),
      isSuppressing(old.isSuppressing),
      backupPath(old.backupPath),
      requiredSecondCell(old.requiredSecondCell),
      activeCharacter(old.activeCharacter),
      speedMult(old.speedMult) {
    // The old plan's claim on its end cell is released before the path is copied, or the new tool
    // would find its own goal claimed.
    if (old.waypointPath->path) {
        GridCell* end = old.waypointPath->path->lastCell();
        if (end) end->unclaim();
    }
    waypointPath = std::make_unique<WaypointPath>(*old.waypointPath);
    // The cone is rebuilt from the first waypoint's facing, because choiceConfirmed hands
    // viewableCells to the order as the suppressed cells.
    if (isSuppressing && !waypointPath->waypoints->empty()) {
        const WaypointPath::Waypoint& first = *waypointPath->firstWaypoint();
        GridCell* pivot = first.placement->cell;
        const float facing = first.placement->rot;
        if (pivot) {
            GridCell* lean = pivot->cellLeaningIntoForCover(facing);
            if (!lean) lean = pivot->cellLeaningIntoForCoverCrouching(facing);
            viewableCells = FieldOfViewHelper::visibleCells(*pivot, lean, suppressionHalfAngle, facing,
                                                            soldier().sight.maxVisionDistance);
            // The soldier's own cell and the one he leans into are no targets for his fire.
            std::erase_if(viewableCells, [&](GridCell* c) { return c == pivot || c == lean; });
        }
        lastRotation = facing;
    }
}

PlayerCharacter& ChooseWaypointPath::soldier() const {
    STACKUP_ASSERT(activeCharacter, "a path tool plans for a living soldier");
    return *activeCharacter;
}

// Unlike soldier(), this gives null instead of asserting when the soldier is gone.
GridCell* ChooseWaypointPath::soldierCell() const {
    return activeCharacter ? activeCharacter->MyGridCell() : nullptr;
}

void ChooseWaypointPath::redrawTickMarks() {
    waypointPath->regenerateTickMarks(tickSpeed());
}

void ChooseWaypointPath::initialize() {
    if (!holdPositionMode) showUndoButton(true);
    waypointPath->initialize();
    // The limit has to be set before resetAllowedCells, which subtracts the path's length from it.
    pathLengthLimit = soldier().currentMaxPathDistance(timeToMove) * speedMult;
    resetAllowedCells();
    // In hold mode there is no cell to pick, so the facing choice opens at once.
    if (holdPositionMode && !rotatingCharacter) startRotation();
}

// The cell returned need not be a legal one, since closestLegalCell falls back to the cell that
// was hit; callers test it themselves.
GridCell* ChooseWaypointPath::pointedCell() const {
    std::optional<engine::Vector3> hit = PlanningPointer::groundHit();
    if (!hit) return nullptr;
    return closestLegalCell(DrawnPath::Vec3ToGridCell(*hit), *hit);
}

void ChooseWaypointPath::checkChoice() {
    VykInput::Tick();
    // Set ahead of the early returns, so it stays current while the camera moves or after the
    // choice is made. makeWaypointPathLegal relies on it.
    holdingPosition = waypointPath->path && waypointPath->path->Length() == 1;
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving()) return;
    icons.update(waypointPath->lastCell(), battle.get());
    if (engine::Input::touchCount() > 1) return;
    if (holdPositionMode)
        holdModeFrame();
    else
        moveModeFrame();
}

void ChooseWaypointPath::holdModeFrame() {
    // A press that moves counts as a camera drag only while no view cells are shown; once they
    // are, the same drag turns the soldier.
    const bool cameraDrag = VykInput::FingerMovedOnFirstDown() && allowedViewIndicators.empty();
    if (VykInput::GetMouseButtonDown() && !VykInput::wasHoveredObject && !cameraDrag) {
        PlanningPointer::claim(true);
        startRotation();
        closeChoicePanel();
        return;
    }
    // Without the pointer's claim a held button does nothing here, so a press that began on the UI
    // does not turn the soldier.
    if (VykInput::GetMouseButton() && rotatingCharacter && PlanningPointer::claimed()) {
        updateRotation();
        if (isSuppressing) spawnFakeTracers();
    } else if (VykInput::GetMouseButtonUp() && PlanningPointer::claimed()) {
        PlanningPointer::claim(false);
        endRotation();
        closeChoicePanel();
        allowedMoveIndicators.clear();
    }
}

// Counts team-mates who are still in the game and have no personal order, as nothing yet says they
// will leave the cell. The soldier being planned is not counted.
bool ChooseWaypointPath::unplannedSoldierOn(const GridCell& cell) const {
    for (size_t i = 0; i < cell.occupants.size(); ++i) {
        auto* pc = dynamic_cast<PlayerCharacter*>(cell.occupant(i));
        if (pc && pc != activeCharacter.get() && !pc->isOutOfTheGame() && !pc->orders.personalTactic)
            return true;
    }
    return false;
}

// A cell without a room is still accepted in an extraction mission when it lies in the extraction
// zone.
bool ChooseWaypointPath::outsideEveryRoom(const GridCell& cell) const {
    if (cell.MyRoom()) return false;
    return !(GameManager::doingExtraction() && battle && battle->extractionZone &&
             battle->extractionZone->IsCellWithinZone(cell));
}

// A waypoint takes two gestures. The first press places or grabs it and the release opens the
// facing choice, which claims the pointer again; the next press turns the facing and its release
// ends the choice. A release without a claim is handled as a tap.
void ChooseWaypointPath::moveModeFrame() {
    const bool overUi = PlanningPointer::pointerOverUi();
    WaypointPath& wp = *waypointPath;
    if (VykInput::GetMouseButton()) {
        // While a facing is being chosen, a held press goes to the rotation and never reaches the
        // cell picking below.
        if (rotatingCharacter && !overUi) {
            PlanningPointer::claim(true);
            updateRotation();
            return;
        }
        if (overUi || VykInput::FingerMovedOnFirstDown()) return;
        GridCell* cell = pointedCell();
        if (!cell || outsideEveryRoom(*cell)) return;
        if (!wp.isWaypointSelected) {
            // Null means that no waypoint is on the cell, so the press adds one instead of
            // dragging.
            WaypointPath::WaypointRef picked = wp.selectWaypoint(cell);
            if (!picked) {
                addWaypoint(cell);
            } else if (picked == wp.firstWaypoint()) {
                wp.unselectWaypoint();  // the start cannot be dragged
            } else {
                undoManager->startedMoving(picked, cell);
                PlanningPointer::claim(true);
                // The reach now depends on the grabbed waypoint's neighbours and no longer on the
                // end of the route.
                resetAllowedCells();
                redrawTickMarks();
                closeChoicePanel();
            }
        } else if (contains(allowedCells, cell)) {
            PlanningPointer::claim(true);
            // The last waypoint is where the soldier ends his move, so it may not be dropped on a
            // claimed cell or on a team-mate without an order. A middle one is just passed
            // through.
            if (wp.isLastWaypointSelected() && (cell->isClaimed() || unplannedSoldierOn(*cell))) return;
            if (wp.setSelectedCell(cell)) {
                redrawTickMarks();
                closeChoicePanel();
            }
        }
        return;
    }
    if (!VykInput::GetMouseButtonUp()) return;
    if (PlanningPointer::claimed()) {
        PlanningPointer::claim(false);
        if (wp.isWaypointSelected) {
            // A release either closes a running facing choice or, after a waypoint was placed or
            // dragged, opens one.
            if (rotatingCharacter)
                endRotation();
            else
                waypointSettled(false);
            closeChoicePanel();
        }
        return;
    }
    // A tap.
    if (wp.isWaypointSelected || VykInput::FingerMovedSinceFirstDown() || overUi) return;
    GridCell* cell = pointedCell();
    if (!cell) return;
    if (wp.isAlreadyWaypoint(cell)) {
        wp.selectWaypoint(cell);
        // A tapped waypoint is turned, not moved. With no affected waypoint, beginFacingChoice
        // skips its merge step and closes no move record.
        undoManager->affectedWaypoint.reset();
        redrawTickMarks();
        waypointSettled(true);
        closeChoicePanel();
        return;
    }
    wp.selectedWaypoint.reset();
    addWaypoint(cell);
    // addWaypoint may refuse the cell; then nothing is selected and there is no facing to choose.
    if (!wp.isWaypointSelected) return;
    undoManager->affectedWaypoint.reset();
    waypointSettled(false);
    closeChoicePanel();
}

// A tapped waypoint and a dropped one are treated alike here: both go straight on to the facing
// choice.
void ChooseWaypointPath::waypointSettled(bool /*tapped*/) {
    startRotation();
}

// The cell that was hit wins if it is allowed or on the path. Next comes the nearest allowed cell
// within snapDistance, then the nearest path cell within it, so near the route's edge a new cell
// is preferred to one already on the way.
GridCell* ChooseWaypointPath::closestLegalCell(GridCell* hitCell, engine::Vector3 hitPoint) const {
    if (hitCell && (contains(allowedCells, hitCell) || waypointPath->isOnPath(hitCell))) return hitCell;
    if (GridCell* near = DrawnPath::closestCell(hitPoint, allowedCells))
        if (DrawnPath::distanceFromGridCell(hitPoint, *near) < snapDistance) return near;
    if (GridCell* near = DrawnPath::closestCell(hitPoint, waypointPath->cellsOnPath()))
        if (DrawnPath::distanceFromGridCell(hitPoint, *near) < snapDistance) return near;
    return hitCell;
}

void ChooseWaypointPath::addWaypoint(GridCell* cell) {
    if (!cell) return;
    // A cell already on the route may become a waypoint even when it is claimed or outside
    // allowedCells; any other must be allowed and unclaimed.
    const bool onPath = waypointPath->isOnPath(cell);
    if (!onPath && !(contains(allowedCells, cell) && !cell->isClaimed())) return;
    if (unplannedSoldierOn(*cell)) return;
    if (!sprintTool()) Hublane::Event(kPlacedTag);
    waypointPath->addWaypoint(cell);
    // The undo record takes selectedWaypoint, so it has to come after the path has added and
    // selected the new waypoint.
    undoManager->addedWaypoint(waypointPath->selectedWaypoint);
    resetAllowedCells();
    redrawTickMarks();
    PlanningPointer::claim(true);
    closeChoicePanel();
}

// Closes the undo record of a waypoint just placed or dragged, merging waypoints where the path
// calls for it, and then picks the pivot: the selected waypoint, or the start when none is
// selected.
GridCell* ChooseWaypointPath::beginFacingChoice() {
    WaypointPath& wp = *waypointPath;
    if (!holdPositionMode && undoManager->affectedWaypoint) {
        // Read before the merge, which may take the waypoint out of the list and with it its
        // index.
        const int32_t index = wp.getIndex(undoManager->affectedWaypoint);
        WaypointPath::WaypointRef removed;
        if (wp.handleMerging(removed)) {
            redrawTickMarks();
            undoManager->moveMerged(removed, index);
        } else {
            undoManager->moveDone();
        }
    }
    const bool selected = wp.isWaypointSelected && wp.selectedWaypoint;
    const WaypointPath::WaypointRef& pivot = selected ? wp.selectedWaypoint : wp.firstWaypoint();
    if (selected)
        if (PathNodeGraphic* marker = pivot->graphic.get())
            if (Compass* ring = marker->rotationCompass.get()) ring->ToggleMeshes(true);
    // The starting value both for the undo record of the turn and for the threshold in
    // updateRotation.
    lastRotation = pivot->placement->rot;
    return pivot->placement->cell;
}

void ChooseWaypointPath::startRotation() {
    WaypointPath& wp = *waypointPath;
    GridCell* pivotCell = beginFacingChoice();
    if (!holdPositionMode) undoManager->startedRotating(wp.selectedWaypoint, lastRotation);
    PlanningPointer::claim(true);
    // Set before resetAllowedCells, which while rotating measures from the end of the route and
    // not from the selected waypoint.
    rotatingCharacter = true;
    PlanningPointer::allowCameraMovement(false);
    resetAllowedCells();
    // Must follow resetAllowedCells, which may clear the view markers this call fills.
    DisplayViewableCells();
    // On an extraction cell outside the rooms there is no facing to choose, so the choice ends as
    // soon as it has begun.
    if (GameManager::doingExtraction() && pivotCell && !pivotCell->MyRoom()) endRotation();
}

void ChooseWaypointPath::endRotation() {
    Hublane::Event(kViewTag);
    if (!holdPositionMode) undoManager->rotationDone();
    PlanningPointer::allowCameraMovement(true);
    rotatingCharacter = false;
    if (!holdPositionMode) {
        // Unselected first, so that the allowed cells are measured from the route's end again. In
        // hold mode the waypoint and the allowed cells stay as they are.
        waypointPath->unselectWaypoint();
        resetAllowedCells();
    }
    // This clears the markers but keeps viewableCells, which a confirm of suppression still needs.
    stopShowingVisibleCells();
}

void ChooseWaypointPath::updateRotation() {
    WaypointPath& wp = *waypointPath;
    const WaypointPath::WaypointRef& pivot =
        holdPositionMode || !wp.selectedWaypoint ? wp.firstWaypoint() : wp.selectedWaypoint;
    if (!pivot->placement->cell) return;
    std::optional<engine::Vector3> screen = PlanningPointer::toScreen(pivot->placement->cell->position());
    if (!screen) return;
    const float dx = VykInput::lastPosition.x - screen->x;
    const float dy = VykInput::lastPosition.y - screen->y;
    // With the pointer exactly on the pivot there is no direction, and the division below would be
    // by zero.
    if (dx == 0 && dy == 0) return;
    // The angle runs clockwise from screen up, then the camera's yaw is added. A pointer straight
    // to the left has dx < 0 and dy = 0, so a is 90 and the angle 270; with a yaw of 100 that
    // makes 370, which wraps to 10.
    const float a = std::acos(std::clamp(dy / std::sqrt(dx * dx + dy * dy), -1.0f, 1.0f)) * 57.29578f;
    float facing = (dx < 0 ? 360 - a : a) + PlanningPointer::cameraYaw();
    while (facing >= 360) facing -= 360;
    if (holdPositionMode)
        wp.changeRotation(wp.firstWaypoint(), facing);
    else
        wp.setSelectedRotation(facing);
    const bool fingerMoved = VykInput::fingerOneDelta.x != 0 || VykInput::fingerOneDelta.y != 0;
    // The facing follows the pointer at once, but the costlier view search waits for a large
    // enough turn. lastRotation moves only when the cells are shown, so small turns add up until
    // they pass the threshold.
    if (fingerMoved && std::fabs(facing - lastRotation) > rotChangeThreshold) DisplayViewableCells();
}

void ChooseWaypointPath::spawnFakeTracers() {
    const float now = engine::Time::unscaledTime();
    // At most one tracer in 0.2 seconds of unscaled time; a negative lastTracerTime means none has
    // been fired yet.
    if (lastTracerTime >= 0 && now - lastTracerTime < 0.2f) return;
    lastTracerTime = now;
    const WaypointPath::WaypointRef& pivot = waypointPath->firstWaypoint();
    if (!pivot || !pivot->placement->cell) return;
    const float facing = pivot->placement->rot * engine::Mathf::Deg2Rad;
    // Facing 0 points along +z and 90 along +x, hence the sine for x and the cosine for z.
    BattleView::Get().spawnFakeTracer(pivot->placement->cell->position() + engine::Vector3{0, 1.4f, 0},
                                      {std::sin(facing), 0, std::cos(facing)});
}

// Doors are really opened on the grid for the length of the search, so once they are open nothing
// may leave this method before closePreviewDoors.
void ChooseWaypointPath::DisplayViewableCells() {
    stopShowingVisibleCells();
    WaypointPath& wp = *waypointPath;
    const WaypointPath::WaypointRef& pivotWp =
        holdPositionMode || !wp.selectedWaypoint ? wp.firstWaypoint() : wp.selectedWaypoint;
    GridCell* pivot = pivotWp->placement->cell;
    const float facing = pivotWp->placement->rot;
    lastRotation = facing;
    if (!pivot) return;
    // The preview looks through closed doors on the route and the one the soldier faces at its end.
    std::vector<GridCell*> opened;
    openDoorsOnRouteForPreview(opened);
    GridCell* lean = nullptr;
    // Leaning and the faced door count where the soldier stops: when holding, or at the last
    // waypoint. At a middle one he just passes by.
    if (holdPositionMode || (wp.isWaypointSelected && wp.isLastWaypointSelected()))
        lean = openFacedDoorAndLean(*pivot, facing, opened);
    const PlayerCharacter& pc = soldier();
    if (isSuppressing) {
        viewableCells = FieldOfViewHelper::visibleCells(*pivot, lean, suppressionHalfAngle, facing,
                                                        pc.sight.maxVisionDistance);
        std::erase_if(viewableCells, [&](GridCell* c) { return c == pivot || c == lean; });
    } else {
        viewableCells = FieldOfViewHelper::visibleCells(*pivot, lean, pc.sight.angleOfView, facing,
                                                        pc.sight.maxVisionDistance);
    }
    allowedViewIndicators = viewableCells;
    closePreviewDoors(opened);
}

namespace {
void openForPreview(GridCell* door, std::vector<GridCell*>& opened) {
    // Opening overwrites the state, so this flag is what lets closePreviewDoors tell a wedged door
    // from a closed one.
    door->wasWedged = door->myDoorState == GridCell::doorState::Wedged;
    door->setDoorState(GridCell::doorState::Open);
    opened.push_back(door);
}
}  // namespace

void ChooseWaypointPath::openDoorsOnRouteForPreview(std::vector<GridCell*>& opened) {
    if (!waypointPath->path) return;
    // A route may cross the same door twice. Opening it again would record wasWedged from the open
    // state and lose the wedge.
    for (const auto& p : *waypointPath->path->placements)
        if (p->cell && p->cell->isDoorClosed() && !contains(opened, p->cell)) openForPreview(p->cell, opened);
}

GridCell* ChooseWaypointPath::openFacedDoorAndLean(GridCell& pivot, float facing,
                                                   std::vector<GridCell*>& opened) {
    for (GridCell* n : pivot.GetAdjacentCells(false)) {
        // The search stops at the first closed door in the direction of the facing, so at most one
        // is opened here.
        if (n->isDoorClosed() && !Character::isAngleOutOfView(pivot.angleToFaceCell(*n), facing, 22.5f)) {
            openForPreview(n, opened);
            break;
        }
    }
    // A standing lean is preferred; the crouching one is tried when there is none.
    GridCell* lean = pivot.cellLeaningIntoForCover(facing);
    return lean ? lean : pivot.cellLeaningIntoForCoverCrouching(facing);
}

void ChooseWaypointPath::closePreviewDoors(const std::vector<GridCell*>& opened) {
    for (GridCell* door : opened) {
        door->setDoorState(door->wasWedged ? GridCell::doorState::Wedged : GridCell::doorState::Closed);
        door->wasWedged = false;
    }
}

void ChooseWaypointPath::stopShowingVisibleCells() {
    allowedViewIndicators.clear();
}

void ChooseWaypointPath::resetAllowedCells() {
    allowedMoveIndicators.clear();
    if (!sprintTool()) allowedViewIndicators.clear();
    if (holdPositionMode) return;
    WaypointPath& wp = *waypointPath;
    // With nothing selected the reach is what the route leaves over: a limit of 12 and a route of
    // 5 allow 7 more from its end.
    if (!wp.isWaypointSelected || rotatingCharacter) {
        GridCell* end = wp.lastCell();
        allowedCells = end ? end->reachableCells(pathLengthLimit - wp.pathLength(), false, true)
                           : std::vector<GridCell*>{};
        clearClaimedFromAllowedCells();
    } else if (wp.isFirstWaypointSelected()) {
        allowedCells.clear();
    } else if (wp.isLastWaypointSelected()) {
        // The last leg is given back, since dragging replaces it. With a limit of 12 and a route
        // of 9, of which 5 lead to the previous waypoint, the reach is 7 from there and not 3.
        GridCell* from = wp.secondLastCell();
        allowedCells =
            from ? from->reachableCells(pathLengthLimit - wp.pathLengthUpToPreviousWaypoint(), false, true)
                 : std::vector<GridCell*>{};
        clearClaimedFromAllowedCells();
    } else {
        // A middle waypoint may go wherever the legs to its two neighbours fit the budget left.
        float used = wp.pathLengthInUnselectedSections();
        GridCell* origin = wp.beforeWaypoint ? wp.beforeWaypoint->placement->cell : nullptr;
        // From a start outside the rooms, except in extraction, the search begins at the earliest
        // allowed cell, and the way to it is charged to the budget.
        if (origin && !origin->MyRoom() && !GameManager::doingExtraction()) {
            origin = wp.earliestAllowedCell();
            used += wp.lengthToEarliestAllowedCell();
        }
        GridCell* after = wp.afterWaypoint ? wp.afterWaypoint->placement->cell : nullptr;
        allowedCells.clear();
        if (origin && after) {
            const float budget = pathLengthLimit - used;
            // The distances are kept in a map because the second search leaves its own on the same
            // cells.
            std::unordered_map<GridCell*, float> fromOrigin;
            for (GridCell* c : origin->reachableCells(budget, false, true))
                fromOrigin[c] = c->pathfindingDistanceSoFar();
            for (GridCell* c : after->reachableCells(budget, false, true)) {
                auto it = fromOrigin.find(c);
                // Both legs together must fit: with a budget of 10, a cell 4 from one neighbour
                // and 5 from the other stays, while 6 and 5 drops out.
                if (it != fromOrigin.end() && it->second + c->pathfindingDistanceSoFar() <= budget)
                    allowedCells.push_back(c);
            }
            // Each search has marked cells that the other may not reach. New status values are
            // taken and just the cells that passed are closed, so the status agrees with
            // allowedCells.
            PathHelper::newClosedOpenValues();
            for (GridCell* c : allowedCells) PathHelper::close(*c);
        }
    }
    allowedMoveIndicators = allowedCells;
}

// Removes cells the soldier should not end on. A hidden enemy's unclaimed cell stays in the list,
// so its absence does not reveal him.
void ChooseWaypointPath::clearClaimedFromAllowedCells() {
    const bool firstTurn = battle && battle->isFirstTurn;
    std::erase_if(allowedCells, [&](GridCell* c) {
        Character* first = c->occupants.empty() ? nullptr : c->occupant(0);
        bool drop;
        if (c->isClaimed() || (first && first->isEnemy() && !first->look.isHidden)) {
            auto* enemy = dynamic_cast<EnemyCharacter*>(first);
            const bool patrols = enemy && enemy->myPatrolInfo && enemy->myPatrolInfo->doesPatrol &&
                                 !enemy->myPatrolInfo->patrolPoints.empty();
            // On the first turn a claimed cell without an enemy as first occupant stays, and so
            // does that of an enemy who patrols; the cell of a visible enemy who does not patrol
            // is dropped. On later turns all of these go.
            drop = !(firstTurn && (!enemy || patrols));
        } else if (first && !first->isEnemy()) {
            CharacterAI* ai = first->orders.myAI.get();
            // A team-mate's cell stays available only if his AI has an end place on another cell.
            drop = !ai || !ai->endPlace || ai->endPlace->cell == c;
        } else {
            drop = false;
        }
        // The dropped cell also loses the status the search left on it, not just its place in the
        // list.
        if (drop) c->setPathfindingStatus(c->pathfindingStatus() - 1);
        return drop;
    });
}

void ChooseWaypointPath::setHoldPosition(bool isSuppress) {
    showUndoButton(false);
    if (rotatingCharacter) endRotation();
    waypointPath->clearTickMarks();
    // Saved before the reset below, so that setMove can bring the route back.
    backupPath = waypointPath->backupWaypoints();
    if (battle) battle->makeCurrSoldierPathsLegal();
    waypointPath->reset();
    // Set before startRotation, which in this mode leaves the undo history alone.
    holdPositionMode = true;
    allowedMoveIndicators.clear();
    isSuppressing = isSuppress;
    if (waypointPath->path) startRotation();
}

void ChooseWaypointPath::setSuppress() {
    if (rotatingCharacter) endRotation();
    isSuppressing = true;
    setHoldPosition(true);
}

void ChooseWaypointPath::setMove() {
    if (rotatingCharacter) endRotation();
    // Without a backup (never held, confirmed or cancelled) the current waypoints are the plan to go on from.
    const WaypointPath::WaypointList from = backupPath.empty() ? waypointPath->backupWaypoints() : backupPath;
    waypointPath->clear();
    for (const WaypointPath::WaypointRef& old : from) {
        auto fresh = std::make_shared<WaypointPath::Waypoint>(
            std::make_shared<CharacterPlacement>(*old->placement), true, waypointPath->isSprinting);
        waypointPath->waypoints->push_back(fresh);
        // The undo records still point at the old waypoint objects and have to be moved to their
        // replacements.
        undoManager->retarget(old, fresh);
    }
    auto& wps = *waypointPath->waypoints;
    float facing = wps.empty() ? 0 : wps.back()->placement->rot;
    // Waypoints are cut from the end until the last one is on an unclaimed cell; the start itself
    // is never removed. The facing of the last one cut is kept for the required second waypoint
    // below.
    while (wps.size() > 1 && wps.back()->placement->cell && wps.back()->placement->cell->isClaimed()) {
        // Records of a removed waypoint would bring it back onto a cell someone else now ends on.
        undoManager->clear();
        facing = wps.back()->placement->rot;
        waypointPath->removeLastWaypointNoRepath();
    }
    if (wps.size() <= 1 && requiredSecondCell)
        if (GridCell* c = requiredSecondCell->nearestUnclaimedCell())
            wps.push_back(
                std::make_shared<WaypointPath::Waypoint>(c, facing, true, waypointPath->isSprinting));
    showUndoButton(true);
    waypointPath->generatePath();
    waypointPath->generateCurvedPath();
    redrawTickMarks();
    // Cleared before the two calls below, since resetAllowedCells returns early in hold mode and
    // would offer no cells.
    holdPositionMode = false;
    updatePathLengthLimit();
    resetAllowedCells();
    isSuppressing = false;
}

void ChooseWaypointPath::updatePathLengthLimit() {
    pathLengthLimit = soldier().currentMaxPathDistance(timeToMove) * speedMult;
    if (GridCell* end = waypointPath->lastCell()) end->unclaim();
    bool removed = false;
    // With a limit of 10 and lengths of 14, 11 and 8 after each cut, two waypoints go. The start
    // stays whatever the limit is.
    while (waypointPath->waypoints->size() > 1 && waypointPath->pathLength() > pathLengthLimit) {
        waypointPath->removeLastWaypoint();
        removed = true;
    }
    // The records of cut waypoints would bring back a route longer than the limit.
    if (removed) undoManager->clear();
    // Done after the cutting, which may have moved the end onto a cell another soldier has taken.
    makeWaypointPathLegal();
    if (choiceMade)
        waypointPath->setInactive();
    else
        resetAllowedCells();
}

void ChooseWaypointPath::choiceConfirmed(bool confirmAudio) {
    if (!legalToConfirm()) {
        ScDebug::Log("not legal to confirm");
        return;
    }
    // A confirm may come in the middle of a turn; the facing chosen so far stands, and camera and
    // undo record are closed properly.
    if (rotatingCharacter) endRotation();
    showUndoButton(false);
    PlayerCharacter& pc = soldier();
    if (confirmAudio) engine::AudioController::Play(pc.look.voiceType + "Confirm", 0.7f, 0.1f);
    backupPath = waypointPath->backupWaypoints();
    std::shared_ptr<CharacterPlacementPath> route = waypointPath->generatePath();
    // A sprinter keeps his pace along the way and does not turn to the waypoints' facings.
    std::shared_ptr<CurvedPath> curve = waypointPath->generateCurvedPath(!sprintTool());
    redrawTickMarks();
    waypointPath->setInactive();
    allowedMoveIndicators.clear();
    Tactic* order = parentTactic.get();
    if (order) {
        order->hasGraphics = true;
        for (const WaypointPath::WaypointRef& w : *waypointPath->waypoints)
            order->graphics.push_back(w->graphic);
    }
    icons.hide();
    choiceMade = true;
    if (auto* move = dynamic_cast<MoveIndividual*>(order)) {
        // A suppressing soldier fires into the cone he was shown.
        move->isSuppressing = isSuppressing;
        // The order gets its own copy, so later previews of this tool do not change the cells
        // under fire.
        if (isSuppressing) move->suppressedCells = std::make_shared<std::vector<GridCell*>>(viewableCells);
    }
    if (order) {
        order->curvedPaths = {curve};
        order->paths = {route};
        order->targetFriendlies = {engine::Ref<PlayerCharacter>(&pc)};
    }
    if (route) route->claimLastCell();
    PlanningPointer::allowCameraMovement(true);
    // A route this short leaves the soldier where he is, so the other plans are checked against
    // the cell he now keeps.
    if (waypointPath->pathLength() <= 1 && battle) battle->makeCurrSoldierPathsLegal();
    // Comes last, after the order has its paths and the end cell is claimed.
    if (order) order->assignAI();
}

void ChooseWaypointPath::choiceCanceled() {
    showUndoButton(false);
    backupPath = waypointPath->backupWaypoints();
    if (rotatingCharacter) endRotation();
    if (waypointPath->path) {
        // The path remembers the cell it claimed itself, so this is null and nothing is released
        // when no claim was made.
        if (GridCell* claimed = waypointPath->path->claimedCell) claimed->unclaim();
        waypointPath->clearVisuals();
    }
    icons.hide();
    allowedMoveIndicators.clear();
}

void ChooseWaypointPath::makeWaypointPathLegal() {
    // A soldier who stays on his cell has no route to shorten; the sprint tool goes on regardless.
    if (holdingPosition && !sprintTool()) return;
    auto& wps = *waypointPath->waypoints;
    if (wps.empty()) return;
    // The soldier's own claim is released before the taken cells are gathered; for a confirmed
    // plan it is taken again below.
    if (GridCell* end = waypointPath->lastCell()) end->unclaim();
    const std::vector<GridCell*> blocked =
        battle ? PlannedPaths::cellsTakenByOthers(*battle, soldier()) : std::vector<GridCell*>{};
    float facing = wps.back()->placement->rot;
    bool removed = false;
    // An end on a taken cell is cut, and the next one is tested in turn: if both of the last two
    // are blocked, both go. Waypoints before the new end are not tested, as the soldier does not
    // stop there.
    while (wps.size() > 1 && contains(blocked, wps.back()->placement->cell)) {
        undoManager->clear();
        facing = wps.back()->placement->rot;
        waypointPath->removeLastWaypoint();
        removed = true;
    }
    // If the cuts left just the start, the required waypoint returns on the nearest unclaimed
    // cell, with the facing of the last one cut.
    if (wps.size() <= 1 && requiredSecondCell)
        if (GridCell* c = requiredSecondCell->nearestUnclaimedCell()) {
            wps.push_back(
                std::make_shared<WaypointPath::Waypoint>(c, facing, !choiceMade, waypointPath->isSprinting));
            waypointPath->generatePath();
            waypointPath->generateCurvedPath();
        }
    if (removed && !waypointPath->path) waypointPath->generatePath();
    // An unconfirmed plan holds no claim, so its end cell stays open to others.
    if (choiceMade && waypointPath->path) waypointPath->path->claimLastCell();
    // The backup is renewed, or a later setMove would bring the cut waypoints back.
    backupPath = waypointPath->backupWaypoints();
    redrawTickMarks();
}
