/*
 * Moves a character along his spline tick by tick and keeps his route, cell and facing in step.
 * nextFrameTick chooses between wedging, turning on the spot and walking. For a walk, wayAhead
 * judges the cell the step would reach, then advance or waitHere runs, and changeCell compares the
 * cell now under him with the one he began the tick on. Arrival runs endAction, which empties the
 * route, so whatever needs the route's end must be read before it or kept in endPlace, as
 * doneNextFrameTick does for the final facing.
 */
#include "ai/controllers/MoveAlongCurvedPathAI.h"

#include <cmath>
#include <utility>

#include "ai/controllers/Turning.h"
#include "combat/Character.h"
#include "engine/core/ResetRegistry.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"

float MoveAlongCurvedPathAI::lastMovingVoTime = -666;

namespace {

// The value is static and outlasts each controller, so a registered reset puts it back to its
// starting value.
const engine::ResetRegistration kReset{"Mover voice time", engine::ResetScope::Scene,
                                       [] { MoveAlongCurvedPathAI::lastMovingVoTime = -666; }};

// Ground-plane distance from the simulation body to a cell's centre.
float distanceToCentre(const Character& c, const GridCell& cell) {
    const engine::Object* body = c.place.virtuaMan ? c.place.virtuaMan.get() : c.gameObject();
    const engine::Vector3 at = body->transform().position();
    const engine::Vector3 centre = cell.position();
    const float dx = at.x - centre.x, dz = at.z - centre.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

MoveAlongCurvedPathAI::MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                                             std::shared_ptr<CurvedPath> curve)
    : pathToFollow(std::move(path)), curvedPath(std::move(curve)), character(&dude) {
    // A null route becomes an empty one, so the methods here can use pathToFollow unchecked.
    // curvedPath may stay null; setSpeed and nextFrameTick test for that.
    if (!pathToFollow) pathToFollow = std::make_shared<CharacterPlacementPath>();
    // Kept apart from the route because endAction clears it while the final facing is still
    // needed.
    if (pathToFollow->Length() > 0) endPlace = *pathToFollow->lastPlacement();
    ableToShoot = true;
    useFinalRotation = curvedPath && curvedPath->usingRotations;
    setSpeed(1);
}

MoveAlongCurvedPathAI::MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                                             std::shared_ptr<CurvedPath> curve, bool isMoraleBoost)
    : MoveAlongCurvedPathAI(dude, std::move(path), std::move(curve)) {
    alsoMoraleBoost = isMoraleBoost;
}

MoveAlongCurvedPathAI::MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                                             std::shared_ptr<CurvedPath> curve, bool isMoraleBoost,
                                             bool halfSpeed, float speedFactor)
    : MoveAlongCurvedPathAI(dude, std::move(path), std::move(curve), isMoraleBoost) {
    moveSpeedFactor = speedFactor;
    isHalfSpeed = halfSpeed;
    setSpeed(halfSpeed ? speedFactor : 1);
}

// Here the bool means sprinting, while in the other overloads the fourth argument is the morale
// boost. A call that leaves out the speed factor therefore picks the boost form.
MoveAlongCurvedPathAI::MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                                             std::shared_ptr<CurvedPath> curve, bool sprinting,
                                             float speedFactor)
    : MoveAlongCurvedPathAI(dude, std::move(path), std::move(curve)) {
    moveSpeedFactor = speedFactor;
    isSprinting = sprinting;
    // A sprinter cannot fire while he runs; waitHere lets him shoot when he is held up, and
    // advance takes that away again.
    ableToShoot = !sprinting;
    useFinalRotation = true;
    setSpeed(sprinting ? speedFactor : 1);
}

void MoveAlongCurvedPathAI::setSpeed(float factor) {
    // A route of one cell has a spline of no length: the controller only turns, and walks nowhere.
    const float length = curvedPath ? curvedPath->lengthAlongPath() : 0;
    // Dividing by the length turns a ground speed into a share of the spline: speed 2 at factor
    // 0.5 on a length of 4 gives 0.25 per second, so four seconds for the route.
    curvedPathMoveSpeed = length > 0 ? character->moveSpeed() * factor / length : 0;
}

void MoveAlongCurvedPathAI::changeSpeedFactor(float newSpeedFactor) {
    // Going from factor 0.5 to 1 turns 0.25 into 0.5. A current factor of 0 leaves the speed
    // alone, as it cannot be divided out.
    if (moveSpeedFactor != 0) curvedPathMoveSpeed = curvedPathMoveSpeed * newSpeedFactor / moveSpeedFactor;
    moveSpeedFactor = newSpeedFactor;
}

void MoveAlongCurvedPathAI::nextFrameTick() {
    Character* c = character.get();
    if (!takingAction || !c) return;
    if (isWedging) {
        updateWedging();
        return;
    }
    if (onlyRotating) {
        rotateOnTheSpot();
        return;
    }
    if (c->cannotMove()) return;
    GridCell* current = c->MyGridCell();
    if (!curvedPath || !current) {
        changeCell(current);
        return;
    }
    // Read before the step, so that advance can put the view back after the spline's tick if he is
    // aiming.
    const float rememberedView = c->sight.directionOfView;
    GridCell* ahead = curvedPath->cellWouldMoveTo(curvedPathMoveSpeed);

    // Asked before the way ahead is judged. When it succeeds, the action has already ended, and
    // waitHere then clears the movement flags.
    if (GameManager::doingBombDefusal() && stopAtBomb(*current)) {
        waitHere();
        changeCell(current);
        return;
    }
    Way way;
    // Wedging starts at the cell's centre, or as soon as he begins to move away from it: distances
    // of 0.30, 0.12 and 0.15 start it on the third tick. A step that would reach the door starts
    // it too. Until then he advances without asking wayAhead.
    if (isWedgeMan && current == cellToWedgeFrom) {
        const float d = distanceToCentre(*c, *current);
        if ((ahead == current && (d < 0.01f || d > distFromCurrCell)) || ahead == doorToWedge) {
            startWedging();
            return;
        }
        distFromCurrCell = d;
        way = Way::Advance;
    } else {
        way = wayAhead(*current, ahead);
    }
    // Suppression stops only a walker about to enter it. One who already stands in a suppressed
    // cell may go on, and a ghost ignores it.
    if (way == Way::Advance && ahead && ahead->isSuppressed() && !current->isSuppressed() && !isGhost)
        way = Way::Wait;
    if (way == Way::Advance) {
        // True means endAction has run and the character is already placed, so the cell change is
        // skipped.
        if (advance(*current, rememberedView)) return;
    } else {
        waitHere();
    }
    changeCell(current);
}

MoveAlongCurvedPathAI::Way MoveAlongCurvedPathAI::wayAhead(GridCell& current, GridCell* ahead) {
    Character& c = *character;
    bool blocked = false;
    // A wedged door stops enemies whether or not anyone stands there; soldiers are held by
    // occupants only.
    if (c.isEnemy() && ahead && ahead != &current && ahead->isDoorWedged()) {
        blocked = true;
    } else if (ahead) {
        for (size_t i = 0; i < ahead->occupants.size() && !blocked; ++i) {
            Character* occupant = ahead->occupant(i);
            // The mover's own cell is often the cell ahead; he never stands in his own way.
            if (occupant && occupant != &c) blocked = blockedBy(*occupant, *ahead);
        }
    }
    if (!blocked) return Way::Advance;
    // The battle rolls the recorded path back to the cell he stands on.
    c.place.markForCellRollback = true;
    // A ghost walks on through the obstacle, but his cell is still marked for rollback.
    return isGhost ? Way::Advance : Way::Wait;
}

// The order of the tests matters: a bomb defuser blocks even if he is a ghost, and so does someone
// staying on the cell the wedge man needs. After that ghosts are passed, and the other side
// blocks. A comrade blocks only while he is held himself, which makes walkers queue behind one
// another.
bool MoveAlongCurvedPathAI::blockedBy(Character& occupant, GridCell& ahead) const {
    const CharacterAI* ai = occupant.orders.myAI.get();
    if (ai && ai->defusingBomb) return true;
    if (isWedgeMan && &ahead == cellToWedgeFrom && (!ai || (ai->endPlace && ai->endPlace->cell == &ahead)))
        return true;
    if (occupant.body.isGhost) return false;
    if (occupant.record.myAlignment != character->record.myAlignment) return true;
    if (!ai) return false;
    return ai->isHeldWaitingToMove();
}

bool MoveAlongCurvedPathAI::advance(GridCell& current, float rememberedView) {
    Character& c = *character;
    if (isSprinting) {
        c.body.isSprinting = true;
        ableToShoot = false;
    }
    c.body.isHalfSpeed = isHalfSpeed;
    c.body.isMoving = true;
    waitingToMove = false;
    // On the last cell, or with an empty route, the spline is ticked with its last rotation.
    const bool onLastCell = pathToFollow->Length() == 0 || &current == pathToFollow->lastCell();
    const bool going = onLastCell ? curvedPath->Tick(curvedPathMoveSpeed, c, curvedPath->lastRotation)
                                  : curvedPath->Tick(curvedPathMoveSpeed, c);
    // Aiming at someone, he keeps his aim while he walks.
    if (c.aim.rotatingToFaceGuy) c.sight.directionOfView = rememberedView;
    if (going) return false;
    c.moveDone();
    // Must come before endAction, which empties the route and chooses doors and cover from the
    // cell he stands on.
    if (pathToFollow->Length() > 0) c.placeOnCell(*pathToFollow->lastCell());
    endAction();
    return true;
}

void MoveAlongCurvedPathAI::waitHere() {
    Character& c = *character;
    c.body.isSprinting = false;
    c.body.isHalfSpeed = false;
    c.body.isMoving = false;
    waitingToMove = true;
    ableToShoot = true;
}

void MoveAlongCurvedPathAI::changeCell(GridCell* current) {
    Character& c = *character;
    GridCell* under = c.closestGridCell();
    if (!under) return;
    // current is the cell from before the step. On a change the route loses its first cell, so
    // that its front stays the cell under him.
    if (under != current) {
        GameManager* battle = GameManager::m.get();
        if (!c.isEnemy() && !isGhost && battle) {
            // Sprinting is half as loud again: a noise of 10 carries as 15.
            const float noise = float(c.ModifiedMoveNoise()) * (isSprinting ? 1.5f : 1.0f);
            battle->propogateSound(*under, noise);
        }
        c.aim.cellRotatingToFace = nullptr;
        if (pathToFollow->Length() > 0) pathToFollow->removeFirstCell();
    }
    // Called on each pass, even when the cell is unchanged.
    c.onNewCell(*under);
}

void MoveAlongCurvedPathAI::rotateOnTheSpot() {
    Character& c = *character;
    if (Turning::reached(c.sight.directionOfView, angleRotatingTo)) {
        // The facing is snapped to its exact value first, since endAction picks the door and the
        // cover from it.
        if (endPlace)
            c.sight.directionOfView = c.sight.desiredDirectionOfView = Character::WrapFacing(endPlace->rot);
        c.moveDone();
        endAction();
        return;
    }
    Turning::toward(c, angleRotatingTo);
}

bool MoveAlongCurvedPathAI::stopAtBomb(GridCell& current) {
    const CharacterPlacementPath::Placements& places = *pathToFollow->placements;
    // Comparing i + 1 keeps an empty route from wrapping the unsigned size below zero. Only the
    // first placement on the current cell decides: with the bomb next, he walks on at 1.2 from its
    // centre and stops at 0.9.
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        if (places[i]->cell != &current) continue;
        GridCell* next = places[i + 1]->cell;
        if (!next || !next->isBomb() || distanceToCentre(*character, *next) > 0.95f) return false;
        takeDefusingPlace(current);
        return true;
    }
    return false;
}

void MoveAlongCurvedPathAI::takeDefusingPlace(GridCell& current) {
    Character& c = *character;
    // Set before the action ends; from here on blockedBy makes him an obstacle to others.
    defusingBomb = true;
    engine::Object* body = c.place.virtuaMan ? c.place.virtuaMan.get() : c.gameObject();
    engine::Vector3 centre = current.position();
    centre.y = -0.5f;
    body->transform().setPosition(centre);
    c.moveDone();
    endAction();
}

void MoveAlongCurvedPathAI::doneNextFrameTick() {
    Character* c = character.get();
    // Defusing and aiming take precedence over the route's final facing.
    if (!c || c->body.isDefusing || !useFinalRotation || c->aim.personShootingAt ||
        c->aim.rotatingToFaceGuy || !endPlace)
        return;
    c->sight.desiredDirectionOfView = Character::WrapFacing(endPlace->rot);
    if (!Turning::reached(c->sight.directionOfView, endPlace->rot)) {
        doneRotatingToFinal = false;
        Turning::toward(*c, endPlace->rot);
    } else if (!doneRotatingToFinal) {
        c->sight.directionOfView = Character::WrapFacing(endPlace->rot);
        doneRotatingToFinal = true;
        // Doors, leaning and crouching are decided again for the final facing.
        endAction();
    }
}
