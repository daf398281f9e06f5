/*
 * Turns taps on doors into a route of two waypoints, the soldier's own cell and the chosen door,
 * and hands it to the parent order. initialize must run before checkChoice, because it sets the
 * reach from which resetAllowedCells fills allowedCells, and a tap is matched against that list.
 * The choice itself is stored nowhere else: a second waypoint in waypointPath is the choice, and
 * the icons, chosenDoor and legalToConfirm all read it from there. Confirming writes the route
 * into the order and claims its last cell; canceling releases such a claim and clears the markers.
 */
#include "planning/ChooseWedgeDoor.h"

#include <algorithm>

#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/input/Input.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/PlanningPointer.h"
#include "shell/ScDebug.h"
#include "shell/VykInput.h"

namespace {
float startFacing(const PlayerCharacter& pc) {
    return pc.body.isLeaning ? pc.sight.directionWhenStartedLeaning : pc.sight.directionOfView;
}

bool contains(const std::vector<GridCell*>& cells, const GridCell* c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}
}  // namespace

ChooseWedgeDoor::ChooseWedgeDoor(PlayerCharacter& pc)
    : waypointPath(std::make_unique<WaypointPath>(pc.MyGridCell(), startFacing(pc), true)),
      activeCharacter(&pc) {
    waypointPath->isWedging = true;
}

ChooseWedgeDoor::ChooseWedgeDoor(ChooseWedgeDoor& old)
    : backupPath(old.backupPath), activeCharacter(old.activeCharacter) {
    // With a single waypoint the last cell is the soldier's start, not a door, so nothing is
    // released then. A door left claimed would be dropped by clearClaimedFromAllowedCells and
    // could not be offered again.
    if (GridCell* end = old.waypointPath->lastCell(); end && old.waypointPath->waypoints->size() > 1)
        end->unclaim();
    waypointPath = std::make_unique<WaypointPath>(*old.waypointPath);
    waypointPath->isWedging = true;
}

GridCell* ChooseWedgeDoor::chosenDoor() const {
    return waypointPath->waypoints->size() > 1 ? waypointPath->lastCell() : nullptr;
}

void ChooseWedgeDoor::initialize() {
    waypointPath->initialize();
    // Without a soldier the limit keeps its value, and resetAllowedCells then offers no doors at
    // all.
    if (PlayerCharacter* pc = activeCharacter.get()) pathLengthLimit = pc->currentMaxPathDistance(timeToMove);
    resetAllowedCells();
}

void ChooseWedgeDoor::resetAllowedCells() {
    wedgeIcons.clear();
    publishWedgeIcons();
    allowedMoveIndicators.clear();
    PlayerCharacter* pc = activeCharacter.get();
    GridCell* from = pc ? pc->MyGridCell() : nullptr;
    allowedCells = from ? from->reachableCells(pathLengthLimit, true, true) : std::vector<GridCell*>{};
    // Must come before the loop, or claimed doors would get a marker too.
    clearClaimedFromAllowedCells();
    for (GridCell* c : allowedCells) {
        // The flood switched the doors' colliders off; the offered ones must take taps.
        if (GridCellWorld* world = c->gridCellWorld.get(); world && world->hasCollider)
            world->colliderEnabled = true;
        allowedMoveIndicators.push_back(c);
    }
    updateWedgeIcons();
}

void ChooseWedgeDoor::updateWedgeIcons() {
    wedgeIcons.clear();
    GridCell* chosen = chosenDoor();
    for (GridCell* c : allowedCells) wedgeIcons.push_back({c, c == chosen});
    publishWedgeIcons();
}

// Sends the view the whole list each time, so calling it after wedgeIcons.clear() takes all icons
// down, with -1 for no chosen door.
void ChooseWedgeDoor::publishWedgeIcons() const {
    std::vector<engine::Vector3> doors;
    int chosen = -1;
    for (const WedgeIcon& icon : wedgeIcons) {
        if (!icon.cell) continue;
        // The index counts only the doors sent, not the entries skipped: with a null entry, door A
        // and chosen door B, it is 1.
        if (icon.chosen) chosen = int(doors.size());
        doors.push_back(icon.cell->position());
    }
    BattleView::Get().showWedgeOffers(doors, chosen);
}

// Gathers first and erases afterwards, since erasing inside the range loop would invalidate its
// iterators.
void ChooseWedgeDoor::clearClaimedFromAllowedCells() {
    std::vector<GridCell*> claimed;
    for (GridCell* c : allowedCells)
        if (c->isClaimed()) claimed.push_back(c);
    for (GridCell* c : claimed) allowedCells.erase(std::find(allowedCells.begin(), allowedCells.end(), c));
}

// The soldier being planned does not block his own door, nor does one who is out of the game or
// already has a personal order.
bool ChooseWedgeDoor::blockedBySoldierWithoutOrder(const GridCell& cell) const {
    for (size_t i = 0; i < cell.occupants.size(); ++i) {
        auto* other = dynamic_cast<PlayerCharacter*>(cell.occupant(i));
        if (other && other != activeCharacter.get() && !other->isOutOfTheGame() &&
            !other->orders.personalTactic)
            return true;
    }
    return false;
}

// A failed attempt leaves the earlier choice as it was. inRoom can be true even then, for instance
// over a claimed door.
bool ChooseWedgeDoor::chooseDoorUnderPointer(bool& inRoom) {
    inRoom = false;
    std::optional<engine::Vector3> hit = PlanningPointer::groundHit();
    if (!hit) return false;
    GridCell* cell = DrawnPath::Vec3ToGridCell(*hit);
    if (!cell) return false;
    // Snapping is tried only when the cell hit is not itself offered: a hit 1.4 from the nearest
    // door picks it, one at exactly 1.5 does not.
    if (!contains(allowedCells, cell))
        if (GridCell* near = DrawnPath::closestCell(*hit, allowedCells);
            near && DrawnPath::distanceFromGridCell(*hit, *near) < snapDistance)
            cell = near;
    // A doorway may lie outside its rooms' rectangles; it counts as inside when it joins a room.
    inRoom = cell->MyRoom() != nullptr || !cell->ConnectedRooms().empty();
    // Doors blocked by a soldier without an order still show their icon, as resetAllowedCells does
    // not filter them; they are refused here.
    if (!inRoom || !contains(allowedCells, cell) || cell->isClaimed() || blockedBySoldierWithoutOrder(*cell))
        return false;
    while (waypointPath->waypoints->size() > 1) waypointPath->removeLastWaypoint();
    // The path has been cut back to its start, so a new tap replaces the old door instead of
    // extending the route.
    waypointPath->addWaypoint(cell);
    // Runs after the waypoint is added, because the chosen icon is found through the path's last
    // cell.
    updateWedgeIcons();
    if (PlayerCharacter* pc = activeCharacter.get()) waypointPath->regenerateTickMarks(pc->moveSpeed());
    // The order panel folds off the doors, as the path tools' does off the cells.
    BattleView::Get().slideInChoices();
    return true;
}

// The input tick comes before the early return, so it also runs in frames where the tool ignores
// the pointer.
void ChooseWedgeDoor::checkChoice() {
    VykInput::Tick();
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving() ||
        engine::Input::touchCount() > 1)
        return;
    const bool overUi = PlanningPointer::pointerOverUi();
    // A finger held still chooses at once, before its release; once it has moved, this branch is
    // skipped.
    if (VykInput::GetMouseButton() && !overUi && !VykInput::FingerMovedOnFirstDown()) {
        bool inRoom = false;
        if (chooseDoorUnderPointer(inRoom)) PlanningPointer::claim(true);
        if (!inRoom) return;
    }
    if (!VykInput::GetMouseButtonUp()) return;
    // Given up before the next check, so a release after a drag or over the UI ends the claim as
    // well.
    PlanningPointer::claim(false);
    if (VykInput::FingerMovedSinceFirstDown() || overUi) return;
    bool inRoom = false;
    chooseDoorUnderPointer(inRoom);
}

bool ChooseWedgeDoor::legalToConfirm() {
    return waypointPath->waypoints->size() > 1;
}

void ChooseWedgeDoor::choiceConfirmed(bool confirmAudio) {
    // A refusal changes nothing, and choiceMade stays false, so the player can go on choosing.
    if (!legalToConfirm()) {
        ScDebug::Log("not legal to confirm");
        return;
    }
    wedgeIcons.clear();
    publishWedgeIcons();
    PlayerCharacter* pc = activeCharacter.get();
    if (confirmAudio && pc) engine::AudioController::Play(pc->look.voiceType + "Confirm", 0.7f, 0.1f);
    backupPath = waypointPath->backupWaypoints();
    std::shared_ptr<CharacterPlacementPath> route = waypointPath->generatePath();
    std::shared_ptr<CurvedPath> curve = waypointPath->generateCurvedPath(false);
    if (pc) waypointPath->regenerateTickMarks(pc->moveSpeed());
    waypointPath->setInactive();
    allowedMoveIndicators.clear();
    Tactic* order = parentTactic.get();
    if (order) {
        order->hasGraphics = true;
        for (const WaypointPath::WaypointRef& w : *waypointPath->waypoints)
            order->graphics.push_back(w->graphic);
    }
    // From here on checkChoice returns early and taps no longer alter the route.
    choiceMade = true;
    if (order) {
        order->curvedPaths = {curve};
        order->paths = {route};
        order->targetFriendlies = {engine::Ref<PlayerCharacter>(pc)};
    }
    if (route) route->claimLastCell();
    if (waypointPath->pathLength() <= 1)
        if (battle) battle->makeCurrSoldierPathsLegal();
    PlanningPointer::allowCameraMovement(true);
    // Comes last, when the order already holds its paths and soldier and the end cell has been
    // claimed.
    if (order) order->assignAI();
}

void ChooseWedgeDoor::choiceCanceled() {
    wedgeIcons.clear();
    publishWedgeIcons();
    backupPath = waypointPath->backupWaypoints();
    if (waypointPath->path) {
        // Without this the door would stay claimed and be left out the next time doors are
        // offered.
        if (GridCell* claimed = waypointPath->path->claimedCell) claimed->unclaim();
        waypointPath->clearVisuals();
    }
    allowedMoveIndicators.clear();
}
