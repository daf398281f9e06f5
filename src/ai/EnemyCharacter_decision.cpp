/*
 * Picks what an enemy does in a round and replaces that choice when something interrupts it.
 * chooseAIForRound tries pursuit first, then alerted behaviour, then patrol, and last shifts a
 * hidden enemy off a cell where a ghost's walk ends. Pursuit and the two escape reactions share
 * one sequence: pick a cell, find a path, claim the goal, install a walking controller and begin
 * its round. onNewCell keeps occupant lists and grid coordinates in step with the walk and may
 * restart the pursuit. The decisions meet in orders.myAI, isAlerted and guyPursuing.
 */
#include <cmath>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/controllers/GrenadeThrowerAI.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/controllers/MoveAlongCurvedPathPreFirstTurnAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "engine/core/Object.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/Zone.h"

std::unique_ptr<MoveAlongCurvedPathAI> EnemyCharacter::moveAlong(
    std::shared_ptr<CharacterPlacementPath> path) {
    // The curve has to be built before path is moved into the controller, because afterwards there
    // would be nothing left to dereference.
    auto curve = std::make_shared<CurvedPath>(*path->placements, false, true);
    return std::make_unique<MoveAlongCurvedPathAI>(*this, std::move(path), std::move(curve));
}

void EnemyCharacter::runMoveTo(GridCell& cell) {
    std::shared_ptr<CharacterPlacementPath> path = PathHelper::findPathAStar(*this, cell, true);
    if (!path || path->Length() == 0) return;
    // Claimed only once a path exists, so a failed search does not leave the cell closed to
    // others: allowedToGoToCell refuses claimed cells.
    cell.claim();
    assignController(moveAlong(path)).beginRound();
}

void EnemyCharacter::chooseAIForRound(GameManager& battle) {
    avoidingGrenade = false;
    // The live walk of the first planning ends where the first turn's decision begins.
    if (dynamic_cast<MoveAlongCurvedPathPreFirstTurnAI*>(orders.myAI.get())) {
        orders.myAI->endAction();
        orders.myAI.reset();
    }
    if (isMarksman || (look.isHidden && doesntRevealWithRoom)) return;
    GridCell* own = MyGridCell();
    // A failed pursuit does not end the decision; control falls through to the alerted and patrol
    // choices.
    if ((isPursuer || !own || !own->MyRoom()) && assignPursuitAI()) return;
    if (!battle.isFirstTurn) aim.rotatingToFaceGuy = false;
    aim.timeWaitingToStartRotating = 0;
    // Returning before the countdown means that rounds in which he cannot move do not use up his
    // alerted turns.
    if (cannotMove()) return;
    const bool patrols = myPatrolInfo && myPatrolInfo->doesPatrol;
    bool decided = false;
    if (isAlerted && patrols) {
        // Starting from 2, the first two rounds count down to 1 and 0 and stay alerted. The third
        // reaches -1, clears the alert and can choose a patrol in that same round.
        if (--numTurnsToResumePatrol >= 0) {
            chooseBestAI(battle);
            decided = true;
        } else {
            isAlerted = false;
        }
    } else if (isAlerted) {
        chooseBestAI(battle);
        decided = true;
    }
    if (!decided && patrols && !myPatrolInfo->patrolPoints.empty()) choosePatrolAI();
    if (look.isHidden) relocateFromGhostEnds(battle);
}

void EnemyCharacter::relocateFromGhostEnds(const GameManager& battle) {
    GridCell* own = MyGridCell();
    if (!own) return;
    GridCell* myEnd = own;
    if (CharacterAI* ai = orders.myAI.get(); ai && ai->endPlace && ai->endPlace->cell)
        myEnd = ai->endPlace->cell;
    bool ghostEndsHere = false;
    for (const engine::Ref<PlayerCharacter>& ref : battle.playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        auto* move = dynamic_cast<MoveAlongCurvedPathAI*>(pc->orders.myAI.get());
        if (move && move->isGhost && move->endPlace && move->endPlace->cell == myEnd) ghostEndsHere = true;
    }
    if (!ghostEndsHere) return;
    // The order is dropped before the search, so he is left without a controller even when no free
    // cell turns up and he stays where he is.
    orders.myAI.reset();
    GridCell* best = own;
    float bestDist = 100;
    for (GridCell* c : own->reachableCells(5)) {
        // Candidates must be unclaimed, empty and in his own room. Of equally near cells the first
        // one found wins, since the distance test is strict.
        if (c->isClaimed() || !c->occupants.empty() || c->MyRoom() != own->MyRoom()) continue;
        const float d = GridCell::LinearDistanceBetweenCells(*own, *c);
        if (d < bestDist) {
            bestDist = d;
            best = c;
        }
    }
    if (best == own) return;
    // The occupant lists follow the move, so the cells stay true to who stands on them.
    std::erase_if(own->occupants, [this](const engine::Ref<Character>& r) { return r.get() == this; });
    best->occupants.emplace_back(this);
    place.gridX = best->xCoordinate;
    place.gridZ = best->zCoordinate;
    for (engine::Object* body : {gameObject(), place.virtuaMan.get()}) {
        if (!body) continue;
        engine::Vector3 p = body->transform().position();
        body->transform().setPosition({float(best->xCoordinate), p.y, float(best->zCoordinate)});
    }
}

void EnemyCharacter::chooseBestAI(const GameManager& battle) {
    if (isMarksman) return;
    bool inCombat = bool(aim.personShootingAt);
    // Being aimed at counts as combat even if he has no target himself, but soldiers out of the
    // game are ignored.
    for (const engine::Ref<PlayerCharacter>& ref : battle.playerCharacters)
        if (PlayerCharacter* pc = ref.get();
            pc && !pc->isOutOfTheGame() && pc->aim.personShootingAt.get() == this)
            inCombat = true;
    BehaviorSelector& list = inCombat ? behaviorSelectorForCombat : behaviorSelectorForAlerted;
    list.enemy = this;
    list.selectAI(battle);
}

bool EnemyCharacter::findSomeoneToPursue() {
    if (aim.personShootingAt && aim.personShootingAt->isPlayer()) {
        guyPursuing = static_cast<PlayerCharacter*>(aim.personShootingAt.get());
        return true;
    }
    const bool targetAlive = guyPursuing && !guyPursuing->isDead();
    bool taken = false;
    // With no living target, the first living soldier he knows of is taken and later entries
    // change nothing. With a living target, only soldiers drawing fire can replace it, and the
    // last such entry wins: pursuing A while B and C both draw fire ends with C.
    for (const SoldierKnowledge& entry : knowledge.knownPlayerSoldiers) {
        PlayerCharacter* pc = entry.soldier.get();
        if (!pc || pc->isDead()) continue;
        if (!targetAlive && !taken) {
            guyPursuing = pc;
            taken = true;
        } else if (targetAlive && pc->body.isDrawingFire) {
            guyPursuing = pc;
            taken = true;
        }
    }
    return taken || targetAlive;
}

bool EnemyCharacter::assignPursuitAI() {
    if (!findSomeoneToPursue()) return false;
    timeToNextRePersual = timeBetweenReevaluatingPersual;
    if (CharacterAI* ai = orders.myAI.get()) ai->endAction();
    PlayerCharacter* target = guyPursuing.get();
    GridCell* goal = target ? target->MyGridCell() : nullptr;
    if (!goal) return false;
    std::shared_ptr<CharacterPlacementPath> path = PathHelper::findPathAStar(*this, *goal, true, 20);
    if (!path || path->Length() == 0) return false;
    goal->claim();
    assignController(moveAlong(path)).beginRound();
    return true;
}

bool EnemyCharacter::allowedToGoToCell(GridCell& cell) {
    if (!cell.isPassable()) return false;
    // Tested before claims and occupants, since he may have claimed the cell or be listed on it
    // himself and would otherwise be refused his own place.
    if (&cell == MyGridCell()) return true;
    if (cell.isClaimed()) return false;
    if (Character* first = cell.occupants.empty() ? nullptr : cell.occupants.front().get()) {
        if (first->isPlayer()) return false;
        // Only the first occupant is looked at. An enemy without a controller blocks the cell,
        // while one that has a controller does not.
        if (first->isEnemy() && !first->orders.myAI) return false;
    }
    if (limitToAreaOfOperations && areaOfOperations && !areaOfOperations->IsCellWithinZone(cell))
        return false;
    if (cantGoIntoAreaOfAvoidance && areaOfAvoidance && areaOfAvoidance->IsCellWithinZone(cell)) return false;
    return true;
}

void EnemyCharacter::onNewCell(GridCell& cell) {
    Character::onNewCell(cell);
    GridCell* old = MyGridCell();
    if (&cell != old) {
        triggeredNewPursuitThisCell = false;
        if (old)
            std::erase_if(old->occupants,
                          [this](const engine::Ref<Character>& r) { return r.get() == this; });
        place.gridX = cell.xCoordinate;
        place.gridZ = cell.zCoordinate;
        cell.occupants.emplace_back(this);
    }
    if (cell.isVisible()) showMe();
    if (isPursuer && !triggeredNewPursuitThisCell) {
        engine::Object* body = place.virtuaMan.get();
        if (body) {
            const engine::Vector3 p = body->transform().position();
            const float dx = p.x - float(cell.xCoordinate), dz = p.z - float(cell.zCoordinate);
            // Pursuit is renewed only close to the cell's centre. On cell (4, 7) a body at (4.03,
            // 7.02) is about 0.036 away and passes; at (4.04, 7.04) it is about 0.057 away and has
            // to come nearer first.
            if (std::sqrt(dx * dx + dz * dz) <= 0.05f) {
                PlayerCharacter* target = guyPursuing.get();
                if (!target || distanceFromCharacter(*target) < 10) assignPursuitAI();
                // Set even when the target was too far for a new pursuit, so the check is made
                // once per cell and not on every later call.
                triggeredNewPursuitThisCell = true;
            }
        }
    }
    checkIfAlerted();
}

void EnemyCharacter::seeGrenade(GridCell& source, float radius) {
    // A thrower does not run from his own grenade: the dodge would replace the controller that carries the
    // throw through to its blast.
    if (isMarksman || dynamic_cast<GrenadeThrowerAI*>(orders.myAI.get())) return;
    waitingToRunFromGrenade = true;
    // The address is kept, not a copy, so the cell has to outlive the wait before he runs.
    grenadeCell = &source;
    grenadeRadius = radius;
    timeToRunFromGrenade =
        2 * Statistics::reactionTime(float(record.myInfo ? record.myInfo->reaction.rating : 50), 10, 0);
}

void EnemyCharacter::chooseAIToAvoidGrenade(GridCell& cell, float radius) {
    if (isMarksman) return;
    avoidingGrenade = true;
    isAlerted = true;
    if (CharacterAI* ai = orders.myAI.get()) ai->endAction();
    const float left = 5 - GameRecording::currRoundTime;
    // At round time 3 with a speed of 2, he can cover (5 - 3) * 2 = 4. With no time left the
    // distance is 1, so a spot is still looked for.
    const float distance = left > 0 ? left * moveSpeed() : 1;
    CharacterPlacement spot = EnemyPlaceFinder::idealSpotAwayFromCell(*this, distance, cell, radius + 1);
    if (spot.cell) runMoveTo(*spot.cell);
}

void EnemyCharacter::chooseAItoMoveOutOfSuppression() {
    if (isMarksman) return;
    isAlerted = true;
    if (CharacterAI* ai = orders.myAI.get()) ai->endAction();
    const float left = 5 - GameRecording::currRoundTime;
    // Unlike the grenade case, no time left means no move, though by now he is alerted and his
    // former action has ended.
    if (left <= 0) return;
    CharacterPlacement spot = EnemyPlaceFinder::idealCoverOutOfSuppression(*this, moveSpeed() * left);
    if (spot.cell) runMoveTo(*spot.cell);
}
