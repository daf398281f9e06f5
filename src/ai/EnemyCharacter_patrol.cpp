/*
 * Walks an enemy along its patrol route, both before the first turn and afterwards. PatrolInfo
 * keeps the route's progress (patrolIndex, patrolIncrement, hasStartedPatroling), and
 * patrolPathForThisTurn turns it into one path of cells by joining searched legs until the enemy's
 * reach is used up. Building a path therefore moves the progress on, so it should be asked for
 * once per move. The two choose methods wrap the path in a controller; Update does this itself
 * during the first turn and then ticks that controller.
 */
#include <cstdlib>
#include <string>

#include "ai/EnemyCharacter.h"
#include "ai/PatrolPoint.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/controllers/MoveAlongCurvedPathPreFirstTurnAI.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacement.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"

void EnemyCharacter::PatrolInfo::Init(EnemyCharacter& _guy) {
    guy = &_guy;
    const int32_t n = int32_t(patrolPoints.size());
    if (n == 0) return;
    // The step must move along the route and stay inside it: an increment as large as the route would
    // index past its end, and one that is 0 modulo the point count would never leave its point.
    int32_t sound = patrolIncrement;
    // With 4 points an increment of 6 becomes 3, -6 becomes -3 and 0 becomes 1.
    if (n == 1)
        sound = 1;
    else if (sound == 0)
        sound = 1;
    else if (std::abs(sound) >= n)
        sound = sound > 0 ? n - 1 : -(n - 1);
    if (sound != patrolIncrement) {
        engine::Log::Warning("patrol of " +
                             std::string(_guy.gameObject() ? _guy.gameObject()->name() : "enemy") +
                             ": patrolIncrement " + std::to_string(patrolIncrement) + " does not suit " +
                             std::to_string(n) + " points; using " + std::to_string(sound));
        patrolIncrement = sound;
    }
    if (patrolIndex < 0 || patrolIndex >= n) patrolIndex = 0;
}

// Gives the index after the current one without storing it, but may flip patrolIncrement on a
// route that does not loop, so a caller that wants to undo the step must restore both values.
int32_t EnemyCharacter::PatrolInfo::nextPatrolIndex() {
    const int32_t n = int32_t(patrolPoints.size());
    if (n == 0) return 0;
    // The second modulo keeps a backward step positive: with 4 points, index 0 and increment -1,
    // -1 becomes 3.
    if (patrolLoops) return ((patrolIndex + patrolIncrement) % n + n) % n;
    // Turns round at either end: with 4 points, index 3 and increment 1, the increment becomes -1
    // and the next index is 2.
    if ((patrolIncrement >= 0 && patrolIndex + patrolIncrement > n - 1) ||
        (patrolIncrement < 0 && patrolIndex + patrolIncrement < 0))
        patrolIncrement = -patrolIncrement;
    const int32_t next = patrolIndex + patrolIncrement;
    // Still outside after the turn (data Init did not see): stay on a real point.
    return next < 0 || next >= n ? ((next % n) + n) % n : next;
}

namespace {
// Appends the search result without its first cell (the path's own last cell).
void appendLeg(CharacterPlacementPath& path, const CharacterPlacementPath& leg) {
    for (int32_t i = 1; i < leg.Length(); ++i)
        path.AddPlace(std::make_shared<CharacterPlacement>(leg.getCell(i), leg.getPlacement(i)->rot));
}
}  // namespace

std::shared_ptr<CharacterPlacementPath> EnemyCharacter::PatrolInfo::patrolPathForThisTurn() {
    EnemyCharacter* me = guy.get();
    if (patrolPoints.empty() || !me || !me->MyGridCell()) return nullptr;
    const float reach = me->place.maxPathDistance;
    auto path = std::make_shared<CharacterPlacementPath>();
    path->AddPlace(std::make_shared<CharacterPlacement>(me->MyGridCell(), me->sight.directionOfView));
    // The first leg goes to the point nearest in a straight line, the lower index winning a tie.
    // If no point has a cell or no way is found, hasStartedPatroling stays false and the next call
    // chooses again.
    if (!hasStartedPatroling) {
        int32_t nearest = -1;
        float best = 0;
        for (size_t i = 0; i < patrolPoints.size(); ++i) {
            GridCell* c = patrolPoints[i] ? patrolPoints[i]->cell() : nullptr;
            if (!c) continue;
            const float d = GridCell::LinearDistanceBetweenCells(*path->lastCell(), *c);
            if (nearest < 0 || d < best) {
                nearest = int32_t(i);
                best = d;
            }
        }
        if (nearest < 0) return path;
        PatrolPoint& point = *patrolPoints[size_t(nearest)];
        std::shared_ptr<CharacterPlacementPath> leg =
            PathHelper::findPathAStar(*path->lastCell(), *point.cell(), true);
        if (!leg) return path;
        appendLeg(*path, *leg);
        // The facing has to be in place before the rotations are recalculated; the frame point is
        // switched off only afterwards.
        path->makeFramePoint(path->Length() - 1, point.directionToFace);
        path->recalculateRotations();
        path->makeFramePoint(path->Length() - 1, false);
        patrolIndex = nearest;
        hasStartedPatroling = true;
    }
    // Every round of the loop either lengthens the route or ends it; the count bounds routes whose points
    // share one cell.
    for (size_t rounds = 0; path->physicalLength() < reach - 1 && rounds <= 2 * patrolPoints.size() + 2;
         ++rounds) {
        // Kept because nextPatrolIndex may change the increment as well as the index.
        const int32_t oldIndex = patrolIndex, oldIncrement = patrolIncrement;
        const float lengthBefore = path->physicalLength();
        patrolIndex = nextPatrolIndex();
        PatrolPoint* point = patrolPoints[size_t(patrolIndex)].get();
        GridCell* goal = point ? point->cell() : nullptr;
        std::shared_ptr<CharacterPlacementPath> leg =
            goal ? PathHelper::findPathAStar(*path->lastCell(), *goal, true) : nullptr;
        // patrolIndex already stands on the point that gave no leg, so the next call carries on to
        // the one after it.
        if (!leg) return path;
        appendLeg(*path, *leg);
        float facing =
            point->gameObject() ? point->gameObject()->transform().eulerAngles().y : point->directionToFace;
        path->makeFramePoint(path->Length() - 1, facing);
        path->recalculateRotations();
        int32_t trimmed = 0;
        bool trimmedTaken = false;
        // Cuts the end back to a cell that is within reach and free, but never removes the enemy's
        // own starting cell.
        while (path->Length() > 1 && (path->physicalLength() > reach || path->lastCell()->isClaimed() ||
                                      path->lastCell()->isOccupiedByStationaryEnemy())) {
            if (path->lastCell()->isClaimed() || path->lastCell()->isOccupiedByStationaryEnemy())
                trimmedTaken = true;
            path->makeFramePoint(path->Length() - 2, false);
            path->removeLastCell();
            ++trimmed;
        }
        path->makeFramePoint(path->Length() - 1, false);
        // A point counts as reached if nothing was cut, or if only its own cell was cut because it
        // was taken. Otherwise the progress is put back, so the next call heads for the same
        // point.
        const bool reached = trimmed == 0 || (trimmed == 1 && trimmedTaken);
        if (!reached) {
            patrolIndex = oldIndex;
            patrolIncrement = oldIncrement;
            break;
        }
        // A route of one point is reached once and for all.
        if (path->physicalLength() <= lengthBefore && patrolPoints.size() == 1) break;
    }
    // Cutting may have changed the last cell since the rotations were last worked out.
    path->recalculateRotations();
    return path;
}

void EnemyCharacter::choosePatrolPreFirstTurnAI() {
    if (isMarksman || !myPatrolInfo) return;
    std::shared_ptr<CharacterPlacementPath> path = myPatrolInfo->patrolPathForThisTurn();
    if (!path) return;
    auto curve = std::make_shared<CurvedPath>(*path->placements, false, true);
    assignController(std::make_unique<MoveAlongCurvedPathPreFirstTurnAI>(*this, path, curve, true, 0.25f));
}

void EnemyCharacter::Update() {
    const GameManager* battle = GameManager::m.get();
    if (!battle || !battle->isFirstTurn || GameManager::doingExtraction() || look.isHidden || life.isPooled ||
        !isAlive())
        return;
    if (!myPatrolInfo || !myPatrolInfo->doesPatrol || myPatrolInfo->patrolPoints.empty() || isMarksman)
        return;
    using S = GameManager::GameState;
    const S state = battle->state;
    if (!battle->isPlanningPhase() && state != S::SelectingDoors && state != S::UavReveal &&
        state != S::ViewingInfo)
        return;
    // A new path is chosen when there is no controller or the present one has finished acting, and
    // beginRound comes before its first tick.
    if (!orders.myAI || !orders.myAI->takingAction) {
        choosePatrolPreFirstTurnAI();
        // The choice may assign nothing, for example when the enemy has no cell, so the pointer is
        // tested again.
        if (!orders.myAI) return;
        orders.myAI->beginRound();
    }
    orders.myAI->nextFrameTick();
}

// Uses the same PatrolInfo as the walk before the first turn, so the patrol continues from the
// point reached there.
void EnemyCharacter::choosePatrolAI() {
    if (isMarksman || !myPatrolInfo) return;
    std::shared_ptr<CharacterPlacementPath> path = myPatrolInfo->patrolPathForThisTurn();
    if (!path) return;
    auto curve = std::make_shared<CurvedPath>(*path->placements, false, true);
    assignController(std::make_unique<MoveAlongCurvedPathAI>(*this, path, curve, false, true, 0.25f));
}
