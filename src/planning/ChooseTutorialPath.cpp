/*
 * Leads the player through one scripted move: reach the goal cell, face the wanted way there and,
 * if the settings name a cell on the way, set a facing there too. Each frame checkChoice passes a
 * held press to pressFrame or a release to releaseFrame, and the releases advance the stages.
 * rotatingCharacter, waitingForMidRotation and doneChoosing hold the stage; a wrong facing asks
 * for a hint text and leaves the stage open for another try. moveDone closes the choice once and
 * tells the TutorialManager, if there is one. LayScriptedMove lays the same move without the
 * pointer.
 */
#include "planning/ChooseTutorialPath.h"

#include <algorithm>
#include <cmath>

#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/input/Input.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/PlanningPointer.h"
#include "planning/TutorialManager.h"
#include "shell/VykInput.h"

namespace {

bool contains(const std::vector<GridCell*>& cells, const GridCell* c) {
    return c && std::find(cells.begin(), cells.end(), c) != cells.end();
}

// The shortest turn between two facings, in degrees (0 to 180).
float facingGap(float a, float b) {
    // The turn from 350 to 10 differs by 340, which is over 180 and so gives 20. The remainder
    // first brings facings beyond a full turn back into range: 730 against 0 gives 10.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

float xzDistance(engine::Vector3 a, engine::Vector3 b) {
    // Height is left out, so a ground hit and a cell's position compare by their place on the grid
    // alone.
    return std::hypot(a.x - b.x, a.z - b.z);
}

void showUndoButton(bool shown) {
    BattleView::Get().setUndoButtonShown(shown);
}

}  // namespace

ChooseTutorialPath::ChooseTutorialPath(PlayerCharacter& soldier, TutorialPathSettings settings)
    : ChooseWaypointPath(soldier), tps(std::move(settings)) {
    timeToMove = 5;
    speedMult = 1;
}

ChooseTutorialPath::ChooseTutorialPath(PlayerCharacter& soldier, TutorialPathSettings settings,
                                       GridCell* secondCell, float secondRotation)
    : ChooseWaypointPath(soldier, secondCell, secondRotation), tps(std::move(settings)) {
    waypointPath->isWedging = false;
    timeToMove = 5;
    speedMult = 1;
}

GridCell* ChooseTutorialPath::goalGridCell() const {
    GridManager* grid = GridManager::gridManager.get();
    // goalCell.y goes in as the grid's z coordinate.
    return grid ? grid->getCell(int32_t(tps.goalCell.x), int32_t(tps.goalCell.y)) : nullptr;
}

// Only the first entry of the list is used. Null means either no entry or an entry without a cell.
GridCell* ChooseTutorialPath::midLineCell() const {
    return tps.midLineRotations.empty() ? nullptr : tps.midLineRotations.front().cell;
}

std::vector<GridCell*> ChooseTutorialPath::TutorialAllowedCells() {
    std::vector<GridCell*> cells;
    GridCell* goal = goalGridCell();
    if (goal) cells.push_back(goal);
    // The ring goes to the goal only while the goal is still being chosen. In the later stages it
    // belongs to showWantedFacing or is hidden, and moving it here would undo that.
    if (goal && !doneChoosing && !waitingForMidRotation)
        cellRadiusPosition = goal->position() + engine::Vector3{0, 0.2f, 0};
    return cells;
}

void ChooseTutorialPath::resetAllowedCells() {
    // A goal of (0, 0) stands for no scripted goal and leaves the choice to the ordinary waypoint
    // rules, so the grid's cell (0, 0) cannot serve as one.
    if (tps.goalCell.x == 0 && tps.goalCell.y == 0) {
        ChooseWaypointPath::resetAllowedCells();
        return;
    }
    allowedMoveIndicators.clear();
    allowedViewIndicators.clear();
    allowedCells = TutorialAllowedCells();
    allowedMoveIndicators = allowedCells;
    showMarkers();
}

void ChooseTutorialPath::initialize() {
    ChooseWaypointPath::initialize();
    showUndoButton(true);
}

// The director's count wins. Without a director it is the soldier's place in the battle's list, or
// -1 if he is not found, which matches none of the indices tested below.
int ChooseTutorialPath::soldierIndex() const {
    if (const TutorialManager* director = TutorialManager::i.get()) return director->currentSoldierMan;
    if (!battle) return -1;
    for (size_t i = 0; i < battle->playerCharacters.size(); ++i)
        if (battle->playerCharacters[i].get() == activeCharacter.get()) return int(i);
    return -1;
}

int ChooseTutorialPath::tutorialTurn() const {
    if (const TutorialManager* director = TutorialManager::i.get()) return director->tutorialTurn;
    return battle ? battle->currentTurn : 0;
}

void ChooseTutorialPath::setText(const std::string& key) {
    // Recorded even when there is no director to show the text.
    shownText = key;
    ++textsAsked;
    if (TutorialManager* director = TutorialManager::i.get()) director->SetText(key);
}

// Only pushes stored positions to the scene. Ghost and ring are hidden by storing hiddenMarker as
// their position, so a change shows at the next call.
void ChooseTutorialPath::showMarkers() const {
    if (TutorialManager* director = TutorialManager::i.get()) {
        if (engine::Object* ghost = director->ghostRotation.get()) {
            ghost->transform().setPosition(ghostPosition);
            ghost->transform().setEulerAngles(ghostEulerAngles);
        }
        if (engine::Object* ring = director->cellRadius.get())
            ring->transform().setPosition(cellRadiusPosition);
    }
    if (fingerMovement != FingerMovement::None)
        BattleView::Get().moveTutorialArrow(int32_t(fingerMovement), fingerWorldPosition);
}

// The soldier being planned, the dead and those who already have an order do not count.
bool ChooseTutorialPath::standingUnorderedSoldierOn(const GridCell& cell) const {
    for (size_t i = 0; i < cell.occupants.size(); ++i) {
        auto* pc = dynamic_cast<PlayerCharacter*>(cell.occupant(i));
        if (pc && pc != activeCharacter.get() && !pc->isDead() && !pc->orders.personalTactic) return true;
    }
    return false;
}

GridCell* ChooseTutorialPath::tutorialPointedCell() const {
    std::optional<engine::Vector3> hit = PlanningPointer::groundHit();
    if (!hit) return nullptr;
    GridCell* cell = DrawnPath::Vec3ToGridCell(*hit);
    // In the middle stage the answer is that one cell or null; a hit near it snaps to it.
    if (waitingForMidRotation) {
        GridCell* mid = midLineCell();
        if (cell == mid) return cell;
        return mid && xzDistance(mid->position(), *hit) < tutorialSnapDistance ? mid : nullptr;
    }
    // Snapping applies only when the hit cell is not allowed. If nothing is near enough the hit
    // cell itself goes on, so callers still have to test it against allowedCells.
    if (!contains(allowedCells, cell))
        if (GridCell* near = DrawnPath::closestCell(*hit, allowedCells))
            if (xzDistance(near->position(), *hit) < tutorialSnapDistance) cell = near;
    if (cell && !cell->MyRoom()) return nullptr;
    return cell;
}

void ChooseTutorialPath::checkChoice() {
    VykInput::Tick();
    if (doneChoosing) return;
    // Kept apart from checkChoice because it has several early exits, and the markers must be
    // refreshed after each of them.
    frameWork();
    showMarkers();
}

void ChooseTutorialPath::frameWork() {
    // Set before the exits below, so it stays current while the camera moves.
    holdingPosition = waypointPath->path && waypointPath->path->Length() == 1;
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving()) return;
    icons.update(waypointPath->lastCell(), battle.get());
    if (engine::Input::touchCount() > 1) return;
    if (VykInput::GetMouseButton())
        pressFrame();
    else if (VykInput::GetMouseButtonUp())
        releaseFrame();
}

// Ignores a null, disallowed or claimed cell. On success the pointer claim makes the release skip
// its tap branch and go on to the facing step, provided the waypoint is selected. The undo record
// is taken straight after the add, while selectedWaypoint is still the one it concerns.
void ChooseTutorialPath::addTutorialWaypoint(GridCell* cell) {
    if (!cell || !contains(allowedCells, cell) || cell->isClaimed()) return;
    waypointPath->addWaypoint(cell);
    undoManager->addedWaypoint(waypointPath->selectedWaypoint);
    resetAllowedCells();
    redrawTickMarks();
    PlanningPointer::claim(true);
}

void ChooseTutorialPath::pressFrame() {
    const bool overUi = PlanningPointer::pointerOverUi();
    WaypointPath& wp = *waypointPath;
    // While a facing is being chosen, a press anywhere off the interface turns the soldier,
    // whatever cell it hits.
    if (rotatingCharacter && !overUi) {
        PlanningPointer::claim(true);
        updateRotation();
        // The cone follows the finger's moves; on the frame the press comes to count it turns to the
        // press itself, so that a newcomer's still press on the ghost turns the cone with him.
        if (VykInput::GetMouseButtonDown()) DisplayViewableCells();
        return;
    }
    if (overUi || VykInput::FingerMovedOnFirstDown()) return;
    GridCell* cell = tutorialPointedCell();
    if (!cell) return;
    GridCell* mid = midLineCell();
    if (!wp.isWaypointSelected) {
        if (cell == soldierCell()) return;
        // If the middle cell has no waypoint yet, nothing is added here; releaseFrame does that on
        // a tap.
        if (waitingForMidRotation && cell != mid) return;
        // An existing waypoint is picked up before a new one is considered, so pressing the same
        // cell again does not add a second.
        if (WaypointPath::WaypointRef picked = wp.selectWaypoint(cell)) {
            // Only the waypoint on the cell on the way may be dragged; any other just stays selected.
            if (waitingForMidRotation && cell == mid) {
                undoManager->startedMoving(picked, cell);
                PlanningPointer::claim(true);
                resetAllowedCells();
                redrawTickMarks();
            }
        } else if (!waitingForMidRotation) {
            addTutorialWaypoint(cell);
        }
        return;
    }
    if (waitingForMidRotation ? cell != mid : !contains(allowedCells, cell)) return;
    // Claimed before the occupancy test: even if the waypoint may not move to this cell, the
    // release still leads to the facing step.
    PlanningPointer::claim(true);
    // Only the last waypoint, where the soldier ends, is held to this; one on the way may pass
    // over such a cell.
    if (wp.isLastWaypointSelected() && (cell->isClaimed() || standingUnorderedSoldierOn(*cell))) return;
    if (wp.setSelectedCell(cell)) redrawTickMarks();
}

// A tap that nothing claimed selects or adds a waypoint, or starts the facing of the selected one.
// A claimed release ends a drag or a turn: a turn is judged against the wanted facing, and a drag
// leads into the facing step.
void ChooseTutorialPath::releaseFrame() {
    WaypointPath& wp = *waypointPath;
    const bool tap = !VykInput::FingerMovedSinceFirstDown() && !PlanningPointer::pointerOverUi();
    if (tap && !PlanningPointer::claimed()) {
        if (!wp.isWaypointSelected) {
            GridCell* cell = tutorialPointedCell();
            if (!cell) return;
            if (waitingForMidRotation && cell == midLineCell()) {
                fingerMovement = FingerMovement::Orbit;
                wp.addWaypoint(cell);
                undoManager->addedWaypoint(wp.selectedWaypoint);
                resetAllowedCells();
                redrawTickMarks();
                // The waypoint must be selected before startRotation, which stores the selected
                // one for undo.
                if (!wp.selectWaypoint(cell)) return;
                undoManager->affectedWaypoint.reset();
                startRotation();
                return;
            }
            if (!contains(allowedCells, cell)) return;
            // A new waypoint claims the pointer, so the code below starts its facing within this
            // same release. One that was merely selected does not, and waits for the next tap.
            if (!wp.selectWaypoint(cell)) addTutorialWaypoint(cell);
        } else if (!rotatingCharacter && !tps.autoRotate) {
            if (waitingForMidRotation)
                startRotation();
            else
                startGoalFacingChoice();
            return;
        }
    }
    if (!PlanningPointer::claimed()) return;
    PlanningPointer::claim(false);
    if (!wp.isWaypointSelected) return;
    // The player is not asked for a facing: the wanted one is set directly, between startRotation
    // and endRotation so that undo sees it as an ordinary turn.
    if (tps.autoRotate) {
        startRotation();
        wp.setSelectedRotation(tps.goalCellRotation);
        moveDone();
        endRotation();
    } else if (rotatingCharacter && waitingForMidRotation) {
        // The first entry exists here, because the middle stage is entered only when the list is
        // not empty. On a miss the stage stays set, and endRotation unselects the waypoint so the
        // cell can be tapped again.
        if (facingGap(wp.getSelectedRotation(), tps.midLineRotations.front().rot) < facingTolerance) {
            moveDone();
            ghostPosition = hiddenMarker;
        } else {
            setText("tMessedUpRotation");
        }
        endRotation();
    } else if (rotatingCharacter) {
        const WaypointPath::WaypointRef& last = wp.lastWaypoint();
        if (facingGap(last->placement->rot, tps.goalCellRotation) < facingTolerance) {
            // Close enough becomes exact: with a wanted facing of 0, an accepted 355 is stored as
            // 0.
            wp.changeRotation(last, tps.goalCellRotation);
            if (tps.midLineRotations.empty()) {
                moveDone();
                ghostPosition = hiddenMarker;
            } else {
                if (soldierIndex() == 3) setText("tPlaceAdditional");
                const CharacterPlacement& wanted = tps.midLineRotations.front();
                if (wanted.cell) {
                    showWantedFacing(*wanted.cell, wanted.rot);
                    fingerWorldPosition = {wanted.cell->position().x, 0, wanted.cell->position().z};
                }
                fingerMovement = FingerMovement::Hover;
                // Has to be set before endRotation below. That call refreshes the allowed cells,
                // and with the flag still false it would pull the ring from the middle cell back
                // to the goal.
                waitingForMidRotation = true;
            }
        } else {
            setText("tMessedUpRotation");
        }
        endRotation();
    } else if (waitingForMidRotation) {
        startRotation();
    } else {
        startGoalFacingChoice();
    }
}

// True means the move is laid, also when it was done before; false means a cell is missing or
// cannot be used. The goal goes in first because the middle cell is tested against the route
// leading to it.
bool ChooseTutorialPath::LayScriptedMove() {
    if (doneChoosing) return true;
    WaypointPath& wp = *waypointPath;
    GridCell* goal = goalGridCell();
    if (!goal || goal == soldierCell() || goal->isClaimed()) return false;
    wp.addWaypoint(goal);
    // Adding a waypoint does not prove the route arrives, so the end of the path is checked before
    // its facing is changed.
    if (wp.lastCell() != goal) return false;
    wp.changeRotation(wp.lastWaypoint(), tps.goalCellRotation);
    wp.unselectWaypoint();
    if (!tps.midLineRotations.empty()) {
        const CharacterPlacement& mid = tps.midLineRotations.front();
        // A cell off the route would be appended after the goal and end the move there.
        if (!mid.cell || !wp.isOnPath(mid.cell)) return false;
        wp.addWaypoint(mid.cell);
        if (!wp.selectWaypoint(mid.cell)) return false;
        wp.setSelectedRotation(mid.rot);
        wp.unselectWaypoint();
    }
    resetAllowedCells();
    redrawTickMarks();
    moveDone();
    return true;
}

void ChooseTutorialPath::moveDone() {
    // The director is told only once. The flag is set before DoneChoosing is called, so a call
    // coming back in from there returns here.
    if (doneChoosing) return;
    directorToldDone = true;
    doneChoosing = true;
    cellRadiusPosition = hiddenMarker;
    if (TutorialManager* director = TutorialManager::i.get()) director->DoneChoosing();
}

// Ghost and ring share one spot just above the cell; only the ghost shows the facing, as its turn
// about y.
void ChooseTutorialPath::showWantedFacing(const GridCell& cell, float facing) {
    ghostPosition = cell.position() + engine::Vector3{0, 0.15f, 0};
    ghostEulerAngles = {270, facing, 0};
    cellRadiusPosition = ghostPosition;
}

void ChooseTutorialPath::startGoalFacingChoice() {
    startRotation();
    fingerMovement = FingerMovement::Orbit;
    if (soldierIndex() == 3 && tutorialTurn() == 3) setText("tVisionCone");
    if (!tps.autoRotate)
        if (GridCell* last = waypointPath->lastCell()) showWantedFacing(*last, tps.goalCellRotation);
}

// Pairs with endRotation, which frees the camera and clears rotatingCharacter again. The waypoint
// and its earlier facing are stored here, before the player turns it, so undo has something to
// return to.
void ChooseTutorialPath::startRotation() {
    WaypointPath& wp = *waypointPath;
    beginFacingChoice();
    undoManager->affectedWaypoint = wp.selectedWaypoint;
    undoManager->prevRot = lastRotation;
    rotatingCharacter = true;
    PlanningPointer::allowCameraMovement(false);
    DisplayViewableCells();
}

void ChooseTutorialPath::endRotation() {
    undoManager->rotationDone();
    // Ends the turn whether the facing was accepted or not. The waypoint is unselected, so another
    // try starts with selecting it again.
    PlanningPointer::allowCameraMovement(true);
    rotatingCharacter = false;
    waypointPath->unselectWaypoint();
    resetAllowedCells();
    stopShowingVisibleCells();
}

void ChooseTutorialPath::choiceConfirmed(bool confirmAudio) {
    BattleView& view = BattleView::Get();
    // Read before the base class confirms, so that a silent confirm can put the button back as it
    // was.
    const bool undoShown = view.undoButtonShown();
    // The voice plays in every case; the undo button goes only with a confirm that speaks.
    if (PlayerCharacter* pc = activeCharacter.get())
        engine::AudioController::Play(pc->look.voiceType + "Confirm", 0.7f, 0.1f);
    // Passed false because the voice line has already been played above.
    ChooseWaypointPath::choiceConfirmed(false);
    if (!confirmAudio) view.setUndoButtonShown(undoShown);
}
