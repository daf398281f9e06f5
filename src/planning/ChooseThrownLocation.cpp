/*
 * Lets the player lay a grenade target with the pointer and works out, on confirm, how the throw
 * reaches it. The constructor opens the doors beside the thrower in the grid and only then asks
 * for the cells in range, so the allowed cells count on those doors standing open until confirm or
 * cancel. checkChoice runs frame by frame and moves the target, its marker and the blast ring.
 * choiceConfirmed resolves the throw while the doors are still open, shuts them and copies the
 * result into the parent order. The static helpers carry the door and throw rules and keep no
 * state of their own, but they change door states in the shared grid.
 */
#include "planning/ChooseThrownLocation.h"

#include <algorithm>
#include <cmath>

#include "ai/FieldOfViewHelper.h"
#include "ai/orders/ThrowAndGo.h"
#include "ai/orders/UseGrenade.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/audio/AudioController.h"
#include "engine/input/Input.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/PlanningPointer.h"
#include "shell/ScDebug.h"
#include "shell/VykInput.h"
#include "shell/VykTimer.h"

void GrenadeMarker::showAt(const GridCell& cell) {
    const engine::Vector3 p = cell.position();
    position = {p.x, 1, p.z};
    shown = timerShown = true;
    publish();
}

void GrenadeMarker::hide() {
    shown = timerShown = false;
    publish();
}

// The slot survives because publish names the view's mark by it; with slot 0 put back, a second
// marker would hide the wrong mark. The defaults bring shown = false, so the publish here takes
// the mark down, and exists = false, so the next initialize sets the model up again.
void GrenadeMarker::reset() {
    const int keptSlot = slot;
    *this = GrenadeMarker{};
    slot = keptSlot;
    publish();
}

void GrenadeMarker::publish() const {
    BattleView::Get().showPlanningMark(BattleView::PlanningMark::Grenade,
                                       shown ? std::optional<engine::Vector3>(position) : std::nullopt, slot,
                                       fuseSeconds);
}

void GrenadeMarker::spin(float degrees) {
    // Wraps at a full turn: 350 plus 30 gives 380, stored as 20.
    eulerAngles.y = std::fmod(eulerAngles.y + degrees, 360.0f);
}

void BlastRing::showAt(const GridCell& cell, const Grenade* grenade) {
    const int radius = grenade ? grenade->outerEffectRadius : 0;
    // A radius of 4 gives 8 and a radius of 7 gives 14, cut to 12. With no grenade the radius is 0
    // and the ring still gets the smallest size, 2.
    startSize = float(std::clamp(2 * radius, 2, 12));
    shown = true;
    moveTo(cell);
}

// Leaves shown alone: a hidden ring takes the new position but stays hidden. showAt therefore sets
// size and shown before it calls this, and publishes once.
void BlastRing::moveTo(const GridCell& cell) {
    position = cell.position() + engine::Vector3{0, 0.2f, 0};
    publish();
}

void BlastRing::hide() {
    shown = false;
    publish();
}

void BlastRing::publish() const {
    BattleView::Get().showPlanningMark(BattleView::PlanningMark::BlastRing,
                                       shown ? std::optional<engine::Vector3>(position) : std::nullopt, 0,
                                       startSize);
}

// A null cell is never contained, so callers may pass pointedCell's answer straight in and
// dereference it after a true.
bool ChooseThrownLocation::contains(const std::vector<GridCell*>& cells, const GridCell* cell) {
    return cell && std::find(cells.begin(), cells.end(), cell) != cells.end();
}

ChooseThrownLocation::ChooseThrownLocation(PlayerCharacter& thrower, float throwDistance, bool flash)
    : activeCharacter(&thrower), maxThrowDistance(throwDistance), isFlash(flash) {
    // A thrower without a cell leaves both lists empty, and then no press can pick a target.
    if (GridCell* own = thrower.MyGridCell()) {
        doorsOpened = openAdjacentDoors(*own);
        allowedCells = FieldOfViewHelper::cellsCanThrowTo(*own, maxThrowDistance);
    }
}

ChooseThrownLocation::ChooseThrownLocation(PlayerCharacter& thrower, float throwDistance, GridCell* target,
                                           bool flash)
    : ChooseThrownLocation(thrower, throwDistance, flash) {
    // A target that is not null makes the tool legal to confirm before any press.
    cellToThrowTo = target;
}

std::vector<GridCell*> ChooseThrownLocation::openAdjacentDoors(GridCell& thrower) {
    std::vector<GridCell*> doors;
    GridManager* grid = GridManager::gridManager.get();
    if (!grid) return doors;
    // x runs outermost, and the order matters: doorToOpen later shuts the doors in this same
    // order, which decides the door it names when several stand in the way.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if (GridCell* c = grid->getCell(thrower.xCoordinate + dx, thrower.zCoordinate + dz);
                c && c->isDoor() && c->isDoorClosed())
                doors.push_back(c);
    // Only the grid's state changes: nothing is recorded and no door leaf moves.
    for (GridCell* d : doors) {
        // Has to be read before the state is overwritten. It is assigned for each door, so a flag
        // left from earlier planning is cleared too.
        d->wasWedged = d->myDoorState == GridCell::doorState::Wedged;
        d->setDoorState(GridCell::doorState::Open);
    }
    return doors;
}

void ChooseThrownLocation::putBack(GridCell& door) {
    // Makes a second call do nothing. doorToOpen may already have shut a door before
    // choiceConfirmed shuts them all; without this test the second pass would find wasWedged
    // cleared and turn a wedged door into a closed one.
    if (door.myDoorState != GridCell::doorState::Open) return;
    // A locked door comes back closed: the tool does not remember the lock.
    door.setDoorState(door.wasWedged ? GridCell::doorState::Wedged : GridCell::doorState::Closed);
    door.wasWedged = false;
}

std::vector<GridCell*> ChooseThrownLocation::visibleFromOwnCell(GridCell& own, float distance) {
    return FieldOfViewHelper::visibleCells(own, nullptr, 180, 0, distance);
}

// The closings add up, and `seen` must look afresh on each call. With doors A, B and C, if the
// target survives closing A but not B, the answer is B, with A and B shut and C still open; the
// caller has to put back the rest. Null means the target is seen with all of them shut.
GridCell* ChooseThrownLocation::doorToOpen(GridCell& target, const std::vector<GridCell*>& doors,
                                           const std::function<std::vector<GridCell*>()>& seen) {
    for (GridCell* door : doors) {
        putBack(*door);
        if (!contains(seen(), &target)) return door;
    }
    return nullptr;
}

ThrowSolution ChooseThrownLocation::fromOwnCell(GridCell& own, GridCell& target, float distance,
                                                const std::vector<GridCell*>& doors) {
    ThrowSolution s;
    s.angleToThrow = own.angleToFaceCell(target);
    s.doorNeedToOpen = doorToOpen(target, doors, [&] { return visibleFromOwnCell(own, distance); });
    return s;
}

GridCell* ChooseThrownLocation::leanCellFor(GridCell& own, float diagonal) {
    GridCell* lean = own.cellLeaningIntoForCover(diagonal);
    return lean ? lean : own.cellLeaningIntoForCoverCrouching(diagonal);
}

// For quadrant 90 the diagonal is 135. A lean heading of 180 lies above it, so bound is 90 and a
// throw angle of 70 is raised to 90. A lean heading of 90 lies below it, so bound is 180 and an
// angle of 200 is cut to 180.
ThrowSolution ChooseThrownLocation::fromLeanCell(GridCell& own, GridCell& lean, int quadrant,
                                                 GridCell& target, float distance,
                                                 const std::vector<GridCell*>& doors) {
    ThrowSolution s;
    s.cellToLeanTo = &lean;
    s.angleToThrow = lean.angleToFaceCell(target);
    const float diagonal = float(quadrant + 45);
    float leanHeading = own.angleToFaceCell(lean);
    // In the last quadrant a heading of 0 means 360. Left at 0 it would fall below the diagonal of
    // 315 and pick the opposite bound.
    if (quadrant == 270 && leanHeading < 90) leanHeading = 360;
    // The throw stays on the lean's side of the diagonal: held to the quadrant's bound there.
    float bound;
    if (leanHeading > diagonal) {
        bound = float(quadrant);
        s.angleToThrow = std::max(s.angleToThrow, bound);
    } else {
        bound = float(quadrant + 90);
        // Here the upper bound is 360, where headings start again at 0, so a plain minimum would
        // not catch an overshoot. An angle of 20 has passed the bound and becomes 0, as does the
        // bound; an angle of 300 stays and keeps 360.
        if (quadrant != 270) {
            s.angleToThrow = std::min(s.angleToThrow, bound);
        } else if (s.angleToThrow < 90) {
            s.angleToThrow = 0;
            bound = 0;
        }
    }
    s.doorNeedToOpen = doorToOpen(
        target, doors, [&] { return FieldOfViewHelper::visibleCells(lean, nullptr, 90, bound, distance); });
    return s;
}

// Item two is taken when the view's selected index is 1, and also whenever item one is not a
// grenade. The casts give null for an empty or different item, so the answer can be null.
Grenade* ChooseThrownLocation::chosenGrenade(const PlayerCharacter& thrower) {
    auto* first = dynamic_cast<Grenade*>(thrower.gear.itemOne.get());
    if (first && BattleView::Get().soldierCurrInv(thrower) != 1) return first;
    return dynamic_cast<Grenade*>(thrower.gear.itemTwo.get());
}

GridCell* ChooseThrownLocation::pointedCell(const std::vector<GridCell*>& allowed,
                                            engine::Vector3* hitPoint) {
    std::optional<engine::Vector3> hit = PlanningPointer::groundHit();
    if (!hit) return nullptr;
    // Written only on a hit; otherwise the caller's value stays as it was.
    if (hitPoint) *hitPoint = *hit;
    GridCell* cell = DrawnPath::Vec3ToGridCell(*hit);
    if (contains(allowed, cell)) return cell;
    // The pointed cell wins if it is allowed. Otherwise the snap needs a distance strictly under
    // 1.5, and failing that the raw cell goes back, possibly null or not allowed, so callers test
    // it against the list again.
    if (GridCell* near = DrawnPath::closestCell(*hit, allowed))
        if (DrawnPath::distanceFromGridCell(*hit, *near) < snapDistance) return near;
    return cell;
}

void ChooseThrownLocation::initialize() {
    allowedMoveIndicators = allowedCells;
    if (!grenadeModel.exists) {
        grenadeModel.exists = true;
        grenadeModel.prefabName = isFlash ? "GlowyFlashG" : "GlowyFragG";
        grenadeModel.eulerAngles = isFlash ? engine::Vector3{285, 0, 270} : engine::Vector3{285, 0, 0};
        grenadeModel.hide();
    }
    if (cellToThrowTo) {
        grenadeModel.showAt(*cellToThrowTo);
        showBlastRing();
    }
}

void ChooseThrownLocation::showBlastRing() {
    PlayerCharacter* thrower = activeCharacter.get();
    if (cellToThrowTo && thrower) blastRing.showAt(*cellToThrowTo, chosenGrenade(*thrower));
}

void ChooseThrownLocation::setTarget(GridCell& cell) {
    cellToThrowTo = &cell;
    grenadeModel.showAt(cell);
    // The throw is laid on cells the order panel may cover: it folds away.
    BattleView::Get().slideInChoices();
}

// Two blocks can act on one release. After a drag only the first does, giving back the pointer
// claim and showing the ring again. After a still tap both may run, and the second sets the target
// once more.
void ChooseThrownLocation::checkChoice() {
    VykInput::Tick();
    // Scaled by frame time: a frame of 0.02 s turns the model 3 degrees.
    grenadeModel.spin(spinPerSecond * VykTimer::deltaTime());
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving() ||
        engine::Input::touchCount() > 1)
        return;
    if (!VykInput::wasHoveredObject && !VykInput::FingerMovedOnFirstDown()) {
        if (VykInput::GetMouseButtonUp()) {
            PlanningPointer::claim(false);
            if (cellToThrowTo) showBlastRing();
        } else if (VykInput::GetMouseButton()) {
            // A held press drags the grenade over the allowed cells; the camera stays put meanwhile.
            blastRing.hide();
            if (GridCell* cell = pointedCell(allowedCells); contains(allowedCells, cell)) {
                PlanningPointer::claim(true);
                setTarget(*cell);
            }
        }
    }
    // Also catches a still tap that the first block skipped because an object was hovered.
    if (VykInput::GetMouseButtonUp() && !VykInput::FingerMovedSinceFirstDown() &&
        !PlanningPointer::pointerOverUi()) {
        if (GridCell* cell = pointedCell(allowedCells); contains(allowedCells, cell)) {
            setTarget(*cell);
            PlanningPointer::claim(false);
            showBlastRing();
        }
    }
}

// Needs a target, which choiceConfirmed checks first, and the doors still open. Every view test
// comes before the door search, because that search shuts doors and would spoil later views; hence
// the return right after each solution. If no view holds the target, the result fields keep their
// values.
void ChooseThrownLocation::resolveThrow() {
    PlayerCharacter* thrower = activeCharacter.get();
    GridCell* own = thrower ? thrower->MyGridCell() : nullptr;
    if (!own) return;
    GridCell& target = *cellToThrowTo;
    if (contains(visibleFromOwnCell(*own, maxThrowDistance), &target)) {
        const ThrowSolution s = fromOwnCell(*own, target, maxThrowDistance, doorsOpened);
        // Clears a lean left from an earlier result.
        cellToLeanTo = nullptr;
        angleToThrow = s.angleToThrow;
        doorNeedToOpen = s.doorNeedToOpen;
        return;
    }
    // The first quadrant whose lean cell sees the target wins. Quadrant 180, for example, looks
    // for a lean on the diagonal 225.
    for (int quadrant : {0, 90, 180, 270}) {
        GridCell* lean = leanCellFor(*own, float(quadrant + 45));
        if (!lean) continue;
        if (!contains(
                FieldOfViewHelper::visibleCells(*lean, nullptr, 90, float(quadrant + 45), maxThrowDistance),
                &target))
            continue;
        const ThrowSolution s = fromLeanCell(*own, *lean, quadrant, target, maxThrowDistance, doorsOpened);
        cellToLeanTo = s.cellToLeanTo;
        angleToThrow = s.angleToThrow;
        doorNeedToOpen = s.doorNeedToOpen;
        return;
    }
}

void ChooseThrownLocation::choiceConfirmed(bool confirmAudio) {
    if (!legalToConfirm()) {
        ScDebug::Log("not legal to confirm");
        // Only the action phase's start confirms without asking: the turn must not run with the doors
        // beside the thrower still standing open in the grid.
        for (GridCell* door : doorsOpened) putBack(*door);
        return;
    }
    PlayerCharacter* thrower = activeCharacter.get();
    if (confirmAudio && thrower)
        engine::AudioController::Play(thrower->look.voiceType + "Confirm", 0.7f, 0.1f);
    // Comes before the doors are shut, since the target may be visible only through an open one.
    resolveThrow();
    for (GridCell* door : doorsOpened) putBack(*door);
    allowedMoveIndicators.clear();
    grenadeModel.reset();
    blastRing.hide();
    // From here on checkChoice takes no more presses.
    choiceMade = true;
    Tactic* order = parentTactic.get();
    if (order) order->hasGraphics = true;
    if (auto* go = dynamic_cast<ThrowAndGo*>(order)) {
        // The move step goes on: it claims, gives way and builds the controller.
        go->cellToThrowTo = cellToThrowTo;
        go->doorNeedToOpen = doorNeedToOpen;
        go->cellToLeanTo = cellToLeanTo;
        go->angleToThrow = angleToThrow;
    } else {
        GridCell* own = thrower ? thrower->MyGridCell() : nullptr;
        if (own) {
            own->claim();
            // Remembered so that releaseClaim gives back only a claim made here; the ThrowAndGo
            // branch makes none.
            claimedOwnCell_ = own;
        }
        if (battle) battle->makeCurrSoldierPathsLegal();
        PlanningPointer::allowCameraMovement(true);
        if (auto* grenade = dynamic_cast<UseGrenade*>(order)) {
            grenade->cellToThrowTo = cellToThrowTo;
            grenade->doorNeedToOpen = doorNeedToOpen;
            grenade->cellToLeanTo = cellToLeanTo;
            grenade->angleToThrow = angleToThrow;
            grenade->assignAI();
        }
    }
    clearOutAllowedCells();
    ScDebug::Log("choice successfully confirmed");
}

void ChooseThrownLocation::releaseClaim() {
    if (claimedOwnCell_) claimedOwnCell_->unclaim();
    // Forgetting the cell keeps a second call from giving the claim back twice.
    claimedOwnCell_ = nullptr;
}

// Also works after a confirm: the claim is returned, and doors already shut are left alone by
// putBack.
void ChooseThrownLocation::choiceCanceled() {
    releaseClaim();
    for (GridCell* door : doorsOpened) putBack(*door);
    clearOutAllowedCells();
    grenadeModel.reset();
    blastRing.hide();
}

// The doors stay open and the allowed cells stay marked, so another target can be picked at once.
void ChooseThrownLocation::unselectLocation() {
    cellToThrowTo = nullptr;
    if (grenadeModel.exists) grenadeModel.hide();
    blastRing.hide();
}

void ChooseThrownLocation::clearOutAllowedCells() {
    // Only the markers go; allowedCells itself stays filled.
    allowedMoveIndicators.clear();
}
