/*
 * Plans two throws from one spot: the first press lays the first grenade, later presses lay or
 * move the second. Doors next to the thrower are held open from construction until confirm or
 * cancel, so throwable cells are judged through them. Pointer input goes through settingCell while
 * the finger is down and through mouseUp when it lifts, with placingFirst telling which grenade is
 * being dragged. Confirm works out lean cell, angle and door for both throws, puts the doors back,
 * and copies the results into the order.
 */
#include "planning/ChooseThrowTwoGrenades.h"

#include <array>

#include "ai/FieldOfViewHelper.h"
#include "ai/orders/CatchTactic.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/input/Input.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/PlanningPointer.h"
#include "shell/ScDebug.h"
#include "shell/VykInput.h"
#include "shell/VykTimer.h"

using Tool = ChooseThrownLocation;

namespace {
void showUndoButton(bool shown) {
    BattleView::Get().setUndoButtonShown(shown);
}
}  // namespace

// The doors have to be opened before the cells are gathered, or those behind a closed door would
// be missing. Without a cell of his own the thrower gets no allowed cells, and settingCell then
// accepts nothing.
ChooseThrowTwoGrenades::ChooseThrowTwoGrenades(PlayerCharacter& thrower, float throwDistance, bool flash)
    : activeCharacter(&thrower), maxThrowDistance(throwDistance), isFlash(flash) {
    if (GridCell* own = thrower.MyGridCell()) {
        doorsOpened = Tool::openAdjacentDoors(*own);
        allowedCells = FieldOfViewHelper::cellsCanThrowTo(*own, maxThrowDistance);
    }
}

// The given targets are stored as they are, without a check against allowedCells, and initialize
// shows them.
ChooseThrowTwoGrenades::ChooseThrowTwoGrenades(PlayerCharacter& thrower, float throwDistance, GridCell* first,
                                               GridCell* second, bool flash)
    : ChooseThrowTwoGrenades(thrower, throwDistance, flash) {
    cellToThrowTo = first;
    cellToThrowTo2 = second;
}

void ChooseThrowTwoGrenades::initialize() {
    showUndoButton(true);
    allowedMoveIndicators = allowedCells;
    for (GrenadeMarker* marker : {&grenadeModel, &grenadeModel2}) {
        // A marker that already exists keeps its state, so calling this again does not hide or
        // rebuild it.
        if (marker->exists) continue;
        marker->exists = true;
        marker->prefabName = isFlash ? "GlowyFlashG" : "GlowyFragG";
        marker->eulerAngles = isFlash ? engine::Vector3{285, 0, 270} : engine::Vector3{285, 0, 0};
        marker->hide();
    }
    grenadeModel2.fuseSeconds = 4;
    grenadeModel2.slot = 1;
    if (cellToThrowTo) {
        grenadeModel.showAt(*cellToThrowTo);
        showBlastRingAt(*cellToThrowTo);
    }
    // The second target comes last because the two grenades share one ring, which is meant to end
    // up around the later throw.
    if (cellToThrowTo2) {
        grenadeModel2.showAt(*cellToThrowTo2);
        showBlastRingAt(*cellToThrowTo2);
    }
}

// The ring depends on the thrower's chosen grenade, so without a thrower none is shown.
void ChooseThrowTwoGrenades::showBlastRingAt(const GridCell& cell) {
    if (PlayerCharacter* thrower = activeCharacter.get())
        blastRing.showAt(cell, Tool::chosenGrenade(*thrower));
}

void ChooseThrowTwoGrenades::checkChoice() {
    VykInput::Tick();
    // Done ahead of the early return, so the marker keeps turning while input is ignored, for
    // instance during a camera move.
    grenadeModel.spin(Tool::spinPerSecond * VykTimer::deltaTime());
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving() ||
        engine::Input::touchCount() > 1)
        return;
    if (!VykInput::wasHoveredObject && !VykInput::FingerMovedOnFirstDown()) {
        if (VykInput::GetMouseButtonUp()) {
            mouseUp();
        } else if (VykInput::GetMouseButton()) {
            // The ring is out of the way while the finger drags; mouseUp brings it back around the
            // settled target.
            blastRing.hide();
            if (std::optional<engine::Vector3> hit = PlanningPointer::groundHit())
                settingCell(DrawnPath::Vec3ToGridCell(*hit), *hit);
        }
    }
    if (VykInput::GetMouseButtonUp() && !VykInput::FingerMovedSinceFirstDown() &&
        !PlanningPointer::pointerOverUi()) {
        if (std::optional<engine::Vector3> hit = PlanningPointer::groundHit()) {
            blastRing.hide();
            settingCell(DrawnPath::Vec3ToGridCell(*hit), *hit);
            // settingCell has claimed the pointer, so it must be handed back here.
            mouseUp();
        }
    }
}

// Puts a grenade on the hit cell, or on the nearest allowed cell if that is within snap distance.
// A hit that still lies outside the allowed cells changes nothing, so a drag over barred ground
// leaves the grenade at its last good cell.
void ChooseThrowTwoGrenades::settingCell(GridCell* hitCell, engine::Vector3 hitPoint) {
    if (!hitCell) return;
    if (!Tool::contains(allowedCells, hitCell))
        if (GridCell* near = DrawnPath::closestCell(hitPoint, allowedCells))
            if (DrawnPath::distanceFromGridCell(hitPoint, *near) < Tool::snapDistance) hitCell = near;
    if (!Tool::contains(allowedCells, hitCell)) return;
    // Stays true until mouseUp, so the first grenade follows the whole drag. Testing cellToThrowTo
    // alone would switch to the second grenade on the next frame, as the first already has a cell
    // by then.
    if (!cellToThrowTo) placingFirst = true;
    PlanningPointer::claim(true);
    grenadeModel.shown = grenadeModel.timerShown = true;
    grenadeModel.publish();
    if (placingFirst) {
        cellToThrowTo = hitCell;
        grenadeModel.showAt(*hitCell);
    } else {
        cellToThrowTo2 = hitCell;
        grenadeModel2.showAt(*hitCell);
    }
    // The throws are laid on cells the order panel may cover: it folds away.
    BattleView::Get().slideInChoices();
}

// Ends a drag, so the next press lays the second grenade. The ring returns to the second target if
// there is one, otherwise to the first.
void ChooseThrowTwoGrenades::mouseUp() {
    placingFirst = false;
    PlanningPointer::claim(false);
    if (!cellToThrowTo) return;
    showBlastRingAt(cellToThrowTo2 ? *cellToThrowTo2 : *cellToThrowTo);
}

void ChooseThrowTwoGrenades::unselectLocation() {
    cellToThrowTo = nullptr;
    if (grenadeModel.exists) grenadeModel.hide();
    blastRing.hide();
}

// The ring was around the second target and moves back to the first, if that is still set.
void ChooseThrowTwoGrenades::unselectLocation2() {
    cellToThrowTo2 = nullptr;
    if (grenadeModel2.exists) grenadeModel2.hide();
    if (cellToThrowTo) blastRing.moveTo(*cellToThrowTo);
}

// Takes the throws back in reverse order: with both laid, the first call removes the second
// grenade, the next removes the first, and a further one does nothing.
void ChooseThrowTwoGrenades::undo() {
    if (cellToThrowTo2)
        unselectLocation2();
    else if (cellToThrowTo)
        unselectLocation();
}

// Finds out how each grenade gets to its target, trying the thrower's own cell first and then the
// lean cells around him. The first position that sees the target wins, so a lean is used only when
// the direct throw is not possible. A throw that stays unresolved keeps the values its fields had.
void ChooseThrowTwoGrenades::resolveThrows() {
    PlayerCharacter* thrower = activeCharacter.get();
    GridCell* own = thrower ? thrower->MyGridCell() : nullptr;
    if (!own) return;
    // The references point at this tool's own fields, so filling in an entry stores the result
    // directly and one loop serves both throws.
    struct Throw {
        GridCell* target;
        GridCell*& lean;
        float& angle;
        GridCell*& door;
        bool resolved = false;
    };
    std::array<Throw, 2> throws{Throw{cellToThrowTo, cellToLeanTo, angleToThrow, doorNeedToOpen},
                                Throw{cellToThrowTo2, cellToLeanTo2, angleToThrow2, doorNeedToOpen2}};
    // Taken once before any search, since a search can shut a held door; both targets are thus
    // judged with the same doors open.
    const std::vector<GridCell*> seen = Tool::visibleFromOwnCell(*own, maxThrowDistance);
    for (Throw& t : throws) {
        if (!Tool::contains(seen, t.target)) continue;
        // Each search starts again at the first door; one an earlier search shut stays shut.
        const ThrowSolution s = Tool::fromOwnCell(*own, *t.target, maxThrowDistance, doorsOpened);
        t.lean = nullptr;
        t.angle = s.angleToThrow;
        t.door = s.doorNeedToOpen;
        t.resolved = true;
    }
    // Each round looks along the diagonal of one quarter: 0 gives 45, 90 gives 135, 180 gives 225
    // and 270 gives 315. With a view 90 wide, the four together go all the way round.
    for (int quadrant : {0, 90, 180, 270}) {
        if (throws[0].resolved && throws[1].resolved) break;
        const float diagonal = float(quadrant + 45);
        GridCell* lean = Tool::leanCellFor(*own, diagonal);
        // A quarter that offers no lean cell is left out.
        if (!lean) continue;
        const std::vector<GridCell*> fromLean =
            FieldOfViewHelper::visibleCells(*lean, nullptr, 90, diagonal, maxThrowDistance);
        for (Throw& t : throws) {
            // A throw settled from the own cell or in an earlier quarter is not overwritten.
            if (t.resolved || !Tool::contains(fromLean, t.target)) continue;
            const ThrowSolution s =
                Tool::fromLeanCell(*own, *lean, quadrant, *t.target, maxThrowDistance, doorsOpened);
            t.lean = s.cellToLeanTo;
            t.angle = s.angleToThrow;
            t.door = s.doorNeedToOpen;
            t.resolved = true;
        }
    }
}

// The order of steps matters: the throws are resolved while the doors are still held open, then
// the doors go back, and only after that are the squad's paths made legal, so they are checked
// against the grid as the turn will find it.
void ChooseThrowTwoGrenades::choiceConfirmed(bool confirmAudio) {
    if (!legalToConfirm()) {
        ScDebug::Log("not legal to confirm");
        // Only the action phase's start confirms without asking: the turn must not run with the held
        // doors still open in the grid.
        for (GridCell* door : doorsOpened) Tool::putBack(*door);
        return;
    }
    PlayerCharacter* thrower = activeCharacter.get();
    // With confirmAudio false the undo button is left as it is.
    if (confirmAudio) {
        showUndoButton(false);
        if (thrower) engine::AudioController::Play(thrower->look.voiceType + "Confirm", 0.7f, 0.1f);
    }
    resolveThrows();
    for (GridCell* door : doorsOpened) Tool::putBack(*door);
    allowedMoveIndicators.clear();
    grenadeModel.reset();
    grenadeModel2.reset();
    blastRing.hide();
    Tactic* order = parentTactic.get();
    if (order) order->hasGraphics = true;
    choiceMade = true;
    // The cell is remembered so that releaseClaim can return it, and it is claimed before the
    // paths are checked.
    if (GridCell* own = thrower ? thrower->MyGridCell() : nullptr) {
        own->claim();
        claimedOwnCell_ = own;
    }
    if (battle) battle->makeCurrSoldierPathsLegal();
    PlanningPointer::allowCameraMovement(true);
    // A missing order or one of another type skips the handover. All eight fields are written
    // before assignAI is called.
    if (auto* two = dynamic_cast<CatchTactic*>(order)) {
        two->cellToThrowTo = cellToThrowTo;
        two->doorNeedToOpen = doorNeedToOpen;
        two->cellToLeanTo = cellToLeanTo;
        two->angleToThrow = angleToThrow;
        two->cellToThrowTo2 = cellToThrowTo2;
        two->doorNeedToOpen2 = doorNeedToOpen2;
        two->cellToLeanTo2 = cellToLeanTo2;
        two->angleToThrow2 = angleToThrow2;
        two->assignAI();
    }
    clearOutAllowedCells();
    ScDebug::Log("choice successfully confirmed");
}

// The pointer is cleared so that calling it again cannot return the same claim twice.
void ChooseThrowTwoGrenades::releaseClaim() {
    if (claimedOwnCell_) claimedOwnCell_->unclaim();
    claimedOwnCell_ = nullptr;
}

// Works before and after a confirm: with no claim made, releaseClaim does nothing.
void ChooseThrowTwoGrenades::choiceCanceled() {
    releaseClaim();
    showUndoButton(false);
    for (GridCell* door : doorsOpened) Tool::putBack(*door);
    clearOutAllowedCells();
    grenadeModel.reset();
    grenadeModel2.reset();
    blastRing.hide();
}

// Takes away just the markers. allowedCells keeps its contents, from which initialize can show
// them again.
void ChooseThrowTwoGrenades::clearOutAllowedCells() {
    allowedMoveIndicators.clear();
}
