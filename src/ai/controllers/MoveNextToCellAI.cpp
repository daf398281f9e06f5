/*
 * Sends a character by the shortest way to a cell beside a target, then has him take cover and, if
 * ordered, revive someone. findNewPath replaces route and curve together, and beginRound chooses
 * between walking and turning on the spot. While he walks, nextFrameTick looks at the cell ahead
 * before each step and either waits or advances, and changeCell shortens the route as cells are
 * crossed. endAction does the reviving first and picks the cover afterwards.
 */
#include "ai/controllers/MoveNextToCellAI.h"

#include <memory>

#include "ai/controllers/Turning.h"
#include "campaign/AchievementManager.h"
#include "combat/Character.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventPlayVoice.h"
#include "mission/RecEventRevive.h"

// Far enough below zero that a walk starting at time 0 passes the one-second test and speaks.
float MoveNextToCellAI::lastMovingVoTime = -666;

namespace {

const engine::ResetRegistration kReset{"Reviver voice time", engine::ResetScope::Scene,
                                       [] { MoveNextToCellAI::lastMovingVoTime = -666; }};

constexpr float kReviveReach = 1.9f;
// From this level a medic keeps firing while he goes to revive someone.
constexpr int32_t kFiringMedicLevel = 26;
// The search takes strictly shorter routes only, so one of 1000 or more is never chosen, whatever
// the reach.
constexpr float kBestStart = 1000;

}  // namespace

// findNewPath reads both character and targetCell, so they have to be set in the initializer list,
// before the body runs.
MoveNextToCellAI::MoveNextToCellAI(Character& dude, GridCell* target) : targetCell(target), character(&dude) {
    findNewPath();
    // A route of one cell has a spline of no length: the reviver only turns toward the target.
    const float length = curvedPath ? curvedPath->lengthAlongPath() : 0;
    // A share of the curve per second: 4 units a second over 8 units give 0.5.
    curvedPathMoveSpeed = length > 0 ? dude.moveSpeed() / length : 0;
    if (pathToFollow && pathToFollow->Length() > 0) endPlace = *pathToFollow->lastPlacement();
}

// The fallback is a route of one place, his own cell, replaced only when a candidate qualifies. A
// length of 1 therefore means that he has nowhere to walk, and blocked reads it that way. The
// route is empty only when he stands on no cell.
void MoveNextToCellAI::findNewPath() {
    Character& c = *character;
    GridCell* own = c.MyGridCell();
    auto best = std::make_shared<CharacterPlacementPath>();
    if (own) best->AddPlace(std::make_shared<CharacterPlacement>(own, c.sight.directionOfView));
    if (own && targetCell) {
        float bestLength = kBestStart;
        const float reach = c.currentMaxPathDistance(5);
        for (GridCell* candidate : targetCell->GetAdjacentCells(true)) {
            std::shared_ptr<CharacterPlacementPath> route = PathHelper::findPathAStar(*own, *candidate);
            if (!route || route->Length() == 0) continue;
            const float length = route->physicalLength();
            // With a reach of 12, routes of 9, 7, 7 and 13 give the first 7: an equal length does
            // not replace an earlier find, and 13 is too far.
            if (length < bestLength && length <= reach) {
                bestLength = length;
                best = route;
            }
        }
    }
    if (best->Length() > 0 && targetCell)
        best->lastPlacement()->rot = best->lastCell()->angleToFaceCell(*targetCell);
    // The last placement has been turned toward the target by now, which must come before the
    // curve is built from the placements. The one-place fallback is turned too, and beginRound
    // takes its turning angle from there.
    pathToFollow = best;
    curvedPath = std::make_shared<CurvedPath>(*best->placements, false, false);
}

void MoveNextToCellAI::beginRound() {
    CharacterAI::beginRound();
    AchievementManager::useTactic();
    Character& c = *character;
    c.body.isDefusing = false;
    const int32_t places = pathToFollow->Length();
    if (places >= 2) {
        c.stopLeaning();
        onlyRotating = false;
        c.body.isMoving = true;
        c.body.isCrouching = false;
        c.body.isCrouchLeaning = false;
        c.sight.observedDoorChange = true;
        const float now = GameRecording::VirtualTotalTime();
        if (now - lastMovingVoTime > 1) {
            lastMovingVoTime = now;
            // Drawn from the game stream: the line is part of the recorded turn.
            const float delay = engine::Random::Game().Range(0.1f, 0.2f);
            GameRecording::AddEvent(
                std::make_unique<RecEventPlayVoice>(c.look.voiceType + "Moving", 0.7f, delay));
        }
    } else if (places == 1) {
        onlyRotating = true;
        c.body.rotateOverride = true;
        angleRotatingTo = pathToFollow->getPlacement(0)->rot;
        if (c.body.isLeaning) {
            GridCell* own = c.MyGridCell();
            GridCell* standing = own ? own->cellLeaningIntoForCover(angleRotatingTo) : nullptr;
            GridCell* crouching = own ? own->cellLeaningIntoForCoverCrouching(angleRotatingTo) : nullptr;
            // He leaves the wall only if neither way of leaning at the new facing would use the
            // cell he leans into now.
            if (standing != c.sight.cellLeaningInto && crouching != c.sight.cellLeaningInto) c.stopLeaning();
        }
    }
}

void MoveNextToCellAI::nextFrameTick() {
    Character* c = character.get();
    if (!takingAction || !c) return;
    if (onlyRotating) {
        rotateOnTheSpot();
        return;
    }
    // The whole tick is skipped, so the route and his place on the curve are kept for when he can
    // move again.
    if (c->cannotMove()) return;
    GridCell* current = c->MyGridCell();
    if (!curvedPath || !current) {
        changeCell(current);
        return;
    }
    const float rememberedView = c->sight.directionOfView;
    // Asks where the next step would lead without taking it, so he stops short of a cell he must
    // not enter.
    GridCell* ahead = curvedPath->cellWouldMoveTo(curvedPathMoveSpeed);
    bool wait = false;
    if (ahead && blocked(*ahead)) {
        c->place.markForCellRollback = true;
        wait = true;
    } else if (ahead && ahead->isSuppressed() && !current->isSuppressed()) {
        // Suppression holds him only at the edge: from a cell already suppressed he walks on, and
        // so can get out of it.
        c->body.isSprinting = false;
        c->body.isHalfSpeed = false;
        wait = true;
    }
    if (wait) {
        waitHere();
    } else if (advance(rememberedView)) {
        return;
    }
    // Runs after a wait as well as after a step. It is skipped when advance returned true, as the
    // route may by then have been cleared.
    changeCell(current);
}

// True means wait for this tick. A character staying on the last cell is dealt with first, ghost
// or not; after that ghosts are ignored, opponents block, and a held character of his own side
// prompts a search for another way. The search may replace pathToFollow and curvedPath, so keep
// nothing taken from them across this call.
bool MoveNextToCellAI::blocked(GridCell& ahead) {
    Character& c = *character;
    for (size_t i = 0; i < ahead.occupants.size(); ++i) {
        Character* occupant = ahead.occupant(i);
        if (!occupant || occupant == &c) continue;
        const CharacterAI* ai = occupant->orders.myAI.get();
        // Someone who stays on the cell beside the target: another cell beside it may still be free.
        if (pathToFollow->Length() > 0 && &ahead == pathToFollow->lastCell() &&
            (!ai || (ai->endPlace && ai->endPlace->cell == &ahead))) {
            findNewPath();
            GridCell* own = c.MyGridCell();
            GridCell* fallen = characterToRevive ? characterToRevive->MyGridCell() : nullptr;
            const bool farFromTarget =
                own && fallen && GridCell::LinearDistanceBetweenCells(*own, *fallen) > kReviveReach;
            // He waits only if he is out of reviving reach and the new search found nowhere to go.
            // With nobody to revive, farFromTarget is false and this never holds him.
            if (farFromTarget && pathToFollow->Length() == 1) return true;
        }
        if (occupant->body.isGhost) continue;
        if (occupant->record.myAlignment != c.record.myAlignment) return true;
        if (!ai) continue;
        // Someone who is himself held might be waiting for this very character, so a way round is
        // tried before waiting.
        if (ai->isHeldWaitingToMove()) {
            findNewPath();
            if (pathToFollow->Length() == 1) return true;
        }
    }
    return false;
}

bool MoveNextToCellAI::advance(float rememberedView) {
    Character& c = *character;
    c.body.isMoving = true;
    waitingToMove = false;
    GridCell* current = c.MyGridCell();
    const bool onLastCell = pathToFollow->Length() == 0 || current == pathToFollow->lastCell();
    const bool going = onLastCell ? curvedPath->Tick(curvedPathMoveSpeed, c, curvedPath->lastRotation)
                                  : curvedPath->Tick(curvedPathMoveSpeed, c);
    if (c.aim.rotatingToFaceGuy) c.sight.directionOfView = c.sight.desiredDirectionOfView = rememberedView;
    if (going) return false;
    // A fallen soldier who is down still lies on his cell: the reviver stays in action beside him and
    // revives him when the turn ends.
    if (revivingCharacter && targetCell && !targetCell->occupants.empty()) return true;
    c.moveDone();
    // Must precede endAction, which clears the route and then reads his cell, both for the
    // reviving distance and for cover.
    if (pathToFollow->Length() > 0) c.placeOnCell(*pathToFollow->lastCell());
    endAction();
    return true;
}

void MoveNextToCellAI::waitHere() {
    Character& c = *character;
    c.body.isMoving = false;
    // Other characters' controllers see this through isHeldWaitingToMove and can look for a way
    // round him.
    waitingToMove = true;
    if (mayShoot()) ableToShoot = true;
}

// Only a reviver with a known level below 26 holds his fire: 25 may not shoot, 26 may. Anyone not
// reviving may.
bool MoveNextToCellAI::mayShoot() const {
    const Character& c = *character;
    return !(revivingCharacter && c.record.myInfo && c.record.myInfo->level < kFiringMedicLevel);
}

void MoveNextToCellAI::changeCell(GridCell* current) {
    Character& c = *character;
    GridCell* under = c.closestGridCell();
    if (!under) return;
    if (under != current) {
        GameManager* battle = GameManager::m.get();
        // Only a crossing into another cell makes a sound, and an enemy's crossing makes none
        // here.
        if (!c.isEnemy() && battle) battle->propogateSound(*under, float(c.ModifiedMoveNoise()));
        c.aim.cellRotatingToFace = nullptr;
        if (pathToFollow->Length() > 0) pathToFollow->removeFirstCell();
    }
    // Called even when the cell has not changed, so a waiting character reports his cell each tick
    // as well.
    c.onNewCell(*under);
}

void MoveNextToCellAI::rotateOnTheSpot() {
    Character& c = *character;
    if (endPlace) c.sight.desiredDirectionOfView = Character::WrapFacing(endPlace->rot);
    if (Turning::reached(c.sight.directionOfView, angleRotatingTo)) {
        if (endPlace) c.sight.directionOfView = Character::WrapFacing(endPlace->rot);
        c.moveDone();
        endAction();
        return;
    }
    // A share of the remaining angle: a tick of 0.02 closes a tenth, turning 90 degrees into 81.
    // The steps alone never arrive exactly, so the branch above sets the end facing once it is
    // near enough.
    c.sight.directionOfView = Character::WrapFacing(engine::Mathf::LerpAngle(
        c.sight.directionOfView, angleRotatingTo, GameRecording::recordingDeltaTime * 5));
}

void MoveNextToCellAI::endAction() {
    if (revivingCharacter) reviveTarget();
    Character& c = *character;
    c.body.rotateOverride = false;
    c.body.isMoving = false;
    waitingToMove = false;
    // revivingCharacter is still set after the reviving, so a medic below the firing level is not
    // released here.
    if (mayShoot()) ableToShoot = true;
    c.moveDone();
    pathToFollow->Clear();
    if (GridCell* own = c.MyGridCell()) takeCover(*own);
    CharacterAI::endAction();
}

// Tries a standing lean first, then a crouch, then a lean from the crouch. The facing must be
// final by now, since it selects the cell to lean into.
void MoveNextToCellAI::takeCover(GridCell& own) {
    Character& c = *character;
    bool leansLeft = false;
    GridCell* lean = own.cellLeaningIntoForCover(c.sight.directionOfView, leansLeft);
    c.body.isCrouchLeaning = false;
    c.sight.observedDoorChange = true;
    if (lean && !lean->isSuppressed()) {
        c.startLeaning(lean);
        c.body.isLeaningLeft = leansLeft;
        return;
    }
    c.stopLeaning();
    c.body.isCrouching = Character::CheckCrouching(c.adjacentCells());
    // A standing lean that exists but is suppressed ends here: he may crouch, but does not look
    // for a crouching lean.
    if (lean || !c.body.isCrouching) return;
    bool crouchLeansLeft = false;
    if (GridCell* crouchLean =
            own.cellLeaningIntoForCoverCrouching(c.sight.directionOfView, crouchLeansLeft)) {
        c.body.isLeaningLeft = crouchLeansLeft;
        c.startCrouchLeaning(crouchLean);
    }
}

// All conditions are checked when the action ends, because either character may have died or moved
// since the order. If one fails, the selected item is kept and nothing is recorded.
void MoveNextToCellAI::reviveTarget() {
    Character& c = *character;
    Character* fallen = characterToRevive.get();
    if (!c.isAlive() || !fallen || !fallen->canBeRevived()) return;
    GridCell* own = c.MyGridCell();
    GridCell* theirs = fallen->MyGridCell();
    if (!own || !theirs || GridCell::LinearDistanceBetweenCells(*own, *theirs) > kReviveReach) return;
    const EquipmentPiece* item = c.SelectedItem();
    // The kind of pack has to be read before the selection is cleared on the next line.
    const bool large = item && item->consumableType == EquipmentPiece::ConsumableType::LargeMedpack;
    c.setSelectedItem(nullptr);
    // For a maximum of 80 a large pack gives 40 and anything else, even no item, gives 10.
    const int32_t amount = engine::Mathf::RoundToInt(float(fallen->life.maxHealth) * (large ? 0.5f : 0.125f));
    fallen->healDamage(amount);
    if (auto* medic = dynamic_cast<PlayerCharacter*>(&c)) ++medic->specialActionsPerformed;
    GameRecording::AddEvent(std::make_unique<RecEventRevive>(*fallen, amount));
}
