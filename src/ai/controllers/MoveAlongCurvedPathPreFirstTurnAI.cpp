/*
 * Moves a character along a curve, or turns him on the spot, by one step for each nextFrameTick.
 * The constructor converts his speed into a share of the curve per second, and beginRound chooses
 * walking or turning from the number of places. Each tick then advances him until the curve is
 * finished or the facing is close enough, and endAction closes the move. The route loses its first
 * cell whenever he crosses into another, so its last cell remains the goal.
 */
#include "ai/controllers/MoveAlongCurvedPathPreFirstTurnAI.h"

#include <cmath>
#include <utility>

#include "combat/Character.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"

MoveAlongCurvedPathPreFirstTurnAI::MoveAlongCurvedPathPreFirstTurnAI(
    Character& dude, std::shared_ptr<CharacterPlacementPath> path, std::shared_ptr<CurvedPath> curve,
    bool halfSpeed, float speedFactor)
    : pathToFollow(std::move(path)), curvedPath(std::move(curve)), character(&dude), isHalfSpeed(halfSpeed) {
    // An empty route stands in for a missing one, so the other methods can ask for its length
    // without a null check.
    if (!pathToFollow) pathToFollow = std::make_shared<CharacterPlacementPath>();
    if (pathToFollow->Length() > 0) endPlace = *pathToFollow->lastPlacement();
    const float length = curvedPath ? curvedPath->lengthAlongPath() : 0;
    // At 3 units a second a curve of 12 units gives 0.25, or 0.125 at half speed with a factor of
    // 0.5. A curve of no length gives 0 instead of a division by zero.
    curvedPathMoveSpeed = length > 0 ? dude.moveSpeed() * (halfSpeed ? speedFactor : 1) / length : 0;
}

void MoveAlongCurvedPathPreFirstTurnAI::beginRound() {
    CharacterAI::beginRound();
    Character* c = character.get();
    if (!c) return;
    if (pathToFollow->Length() >= 2) {
        c->stopLeaning();
        onlyRotating = false;
        c->body.isMoving = true;
        c->body.isHalfSpeed = isHalfSpeed;
        c->body.isCrouching = false;
        c->body.isCrouchLeaning = false;
    } else {
        onlyRotating = true;
        // With an empty route the target is the facing he already has, so the first tick finds no
        // difference and ends the action.
        angleRotatingTo =
            pathToFollow->Length() == 1 ? pathToFollow->getPlacement(0)->rot : c->sight.directionOfView;
    }
}

void MoveAlongCurvedPathPreFirstTurnAI::nextFrameTick() {
    Character* c = character.get();
    if (!takingAction || !c || !c->gameObject()) return;
    // A fixed step per frame while the game runs, whatever the frame took to draw: the walk is the same
    // in a window, headless and with nothing shown.
    const float dt = engine::Time::timeScale() > 0 ? kPlanningStep : 0.0f;
    if (onlyRotating) {
        c->sight.desiredDirectionOfView = Character::WrapFacing(angleRotatingTo);
        if (std::fabs(engine::Mathf::DeltaAngle(c->sight.directionOfView, angleRotatingTo)) < 1.0f) {
            if (endPlace) c->sight.directionOfView = Character::WrapFacing(endPlace->rot);
            endAction();
            return;
        }
        // At a step of 1/60 this closes a twelfth of the remaining angle, so 90 degrees become
        // 82.5. Such steps shrink without arriving, hence the one-degree limit and the snap to the
        // end facing above.
        c->sight.directionOfView = Character::WrapFacing(
            engine::Mathf::LerpAngle(c->sight.directionOfView, angleRotatingTo, dt * 5));
        return;
    }
    if (!curvedPath) {
        endAction();
        return;
    }
    const float rememberedView = c->sight.directionOfView;
    const float rememberedDesired = c->sight.desiredDirectionOfView;
    GridCell* current = c->MyGridCell();
    // An empty route counts as the last cell, and being tested first it keeps lastCell from being
    // asked of it.
    const bool onLastCell = pathToFollow->Length() == 0 || current == pathToFollow->lastCell();
    const bool going =
        onLastCell ? curvedPath->TickPreFirstTurn(curvedPathMoveSpeed, *c, curvedPath->lastRotation, dt)
                   : curvedPath->TickPreFirstTurn(curvedPathMoveSpeed, *c, dt);
    // Aiming at someone, he keeps his aim while he walks.
    if (c->aim.rotatingToFaceGuy) {
        c->sight.directionOfView = rememberedView;
        c->sight.desiredDirectionOfView = rememberedDesired;
    }
    // The simulation body stands where the walk has taken the visible one.
    if (engine::Object* body = c->place.virtuaMan.get())
        body->transform().setPosition(c->gameObject()->transform().position());
    if (GridCell* under = c->closestGridCell(); under && under != current) {
        c->setupGridCoordinates();
        if (pathToFollow->Length() > 0) pathToFollow->removeFirstCell();
        c->onNewCell(*under);
    }
    if (!going) endAction();
}

void MoveAlongCurvedPathPreFirstTurnAI::endAction() {
    ableToShoot = true;
    if (Character* c = character.get()) c->moveDone();
    // The path is held by a shared pointer, so any other holder sees it emptied too.
    pathToFollow->Clear();
    CharacterAI::endAction();
}
