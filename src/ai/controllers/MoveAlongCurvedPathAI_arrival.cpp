// Where the movement controller's action ends: a bomb to defuse, a door faced, and cover to take.
#include <cstdlib>

#include "ai/FieldOfViewHelper.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/Character.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"

namespace {

constexpr float kDoorFacingTolerance = 22.5f;
constexpr float kDoorOpeningVolume = 5;

// Diagonal neighbours count, and so does the cell itself: a part at (4, 7) touches (5, 8) but not
// (6, 7).
bool touches(const Bomb& bomb, const GridCell& cell) {
    for (const GridCell* part : bomb.myGridCells)
        if (part && std::abs(part->xCoordinate - cell.xCoordinate) <= 1 &&
            std::abs(part->zCoordinate - cell.zCoordinate) <= 1)
            return true;
    return false;
}

}  // namespace

// Can run more than once for a move: on arrival, and again when the turn to the final facing is
// complete. By then the route is empty, so it works from the cell and facing alone.
void MoveAlongCurvedPathAI::endAction() {
    Character& c = *character;
    c.body.rotateOverride = false;
    takingAction = false;
    ableToShoot = true;
    c.moveDone();
    pathToFollow->Clear();
    GridCell* own = c.MyGridCell();
    // Taking up a bomb replaces both the door and the cover.
    if (own && !(GameManager::doingBombDefusal() && c.isPlayer() && defuseAdjacentBomb(*own))) {
        // A wedge man leaves the faced door shut, here and in takeCover.
        if (!isWedgeMan) openFacedDoor(*own);
        takeCover(*own);
    }
    CharacterAI::endAction();
}

bool MoveAlongCurvedPathAI::defuseAdjacentBomb(GridCell& own) {
    GameManager* battle = GameManager::m.get();
    if (!battle) return false;
    Character& c = *character;
    for (const engine::Ref<Bomb>& ref : battle->bombs) {
        Bomb* bomb = ref.get();
        if (!bomb || !touches(*bomb, own)) continue;
        c.body.isDefusing = true;
        for (GridCell* part : bomb->myGridCells) {
            // A touching bomb may lie only diagonally. Parts 1.1 or more away are passed over for
            // the facing; if none is nearer, he defuses with his view unchanged.
            if (!part || GridCell::LinearDistanceBetweenCells(*part, own) >= 1.1f) continue;
            c.sight.directionOfView = c.sight.desiredDirectionOfView = own.angleToFaceCell(*part);
            break;
        }
        return true;
    }
    return false;
}

void MoveAlongCurvedPathAI::openFacedDoor(GridCell& own) {
    Character& c = *character;
    for (GridCell* cell : c.adjacentCells()) {
        if (!cell->isDoorClosed()) continue;
        float facing = own.angleToFaceCell(*cell);
        // Brings a negative angle into the 0 to 360 range before it is compared: -90 becomes 270.
        if (facing < 0) facing += 360;
        if (Character::isAngleOutOfView(facing, c.sight.directionOfView, kDoorFacingTolerance)) continue;
        // The first closed door within his facing is opened, and the search ends there.
        cell->openDoor(LineHelper::isSecondaryDoorDirection(facing), kDoorOpeningVolume, &c);
        return;
    }
}

void MoveAlongCurvedPathAI::takeCover(GridCell& own) {
    Character& c = *character;
    bool leansLeft = false;
    GridCell* lean = own.cellLeaningIntoForCover(c.sight.directionOfView, leansLeft);
    c.body.isCrouchLeaning = false;
    c.sight.observedDoorChange = true;
    // A suppressed cell is not leaned into; he then falls through to the crouching check.
    if (lean && !lean->isSuppressed()) {
        c.startLeaning(lean);
        c.body.isLeaningLeft = leansLeft;
        // From the leaning cell he may face a closed door that his own cell does not adjoin, so it
        // is opened here.
        GridCell* seen = FieldOfViewHelper::viewingGridCell(lean, own, c.sight.directionOfView);
        if (seen && seen->isDoorClosed() && !isWedgeMan)
            seen->openDoor(LineHelper::isSecondaryDoorDirection(c.sight.directionOfView), kDoorOpeningVolume,
                           &c);
        return;
    }
    c.stopLeaning();
    c.body.isCrouching = Character::CheckCrouching(c.adjacentCells());
    // Crouch-leaning is tried only when there was no standing lean at all; a suppressed one rules
    // it out too.
    if (lean || !c.body.isCrouching) return;
    bool crouchLeansLeft = false;
    if (GridCell* crouchLean =
            own.cellLeaningIntoForCoverCrouching(c.sight.directionOfView, crouchLeansLeft)) {
        c.body.isLeaningLeft = crouchLeansLeft;
        c.startCrouchLeaning(crouchLean);
    }
}
