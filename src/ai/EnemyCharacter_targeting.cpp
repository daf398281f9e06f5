// The enemy's choice of target, asked every simulation tick while it may shoot, and the upkeep of the cells
// it sees.
#include <algorithm>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "combat/PlayerCharacter.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"

// Level 25 is the first that counts; a soldier without info is never sneaky.
bool EnemyCharacter::isPcSneaky(const PlayerCharacter& pC) {
    return pC.isIntelligence() && pC.record.myInfo && pC.record.myInfo->level > 24;
}

// How long a sneaky soldier must stay in view before being noticed, growing with distance: 0 at
// distance 2, 0.625 at 6 and 1.25 at 10. A missing cell on either side gives 0, which means no
// delay.
float EnemyCharacter::sneakyBoyTimeToSee(const PlayerCharacter& pC) const {
    GridCell* own = MyGridCell();
    GridCell* theirs = pC.MyGridCell();
    if (!own || !theirs) return 0;
    return 1.25f * engine::Mathf::InverseLerp(2, 10, GridCell::LinearDistanceBetweenCells(*own, *theirs));
}

bool EnemyCharacter::checkIfCanShootAtPerson(Character& target) {
    return !target.body.isGhost && seesOrIsFacingTarget(target);
}

void EnemyCharacter::recalculateVisibleCells() {
    if (visibleCellsNeedRecalculating()) visCellCalc();
}

void EnemyCharacter::visCellCalc() {
    // True for a marksman who is not leaning and whose view has not yet come round to the desired
    // direction.
    const bool turning =
        isMarksman && !body.isLeaning && sight.directionOfView != sight.desiredDirectionOfView;
    sight.visibleCells.refill(
        [&](std::vector<GridCell*>& cells) { FieldOfViewHelper::sightOf(cells, *this, turning); });
}

// Returns true when the enemy has a target to shoot at, whether new or kept, and false when it has
// none, is still reacting or is only turning towards someone. Soldiers drawing fire come first,
// then other enemies close by under friendly fire, then the best score among the candidates.
bool EnemyCharacter::findSomeoneToShoot() {
    const float dt = GameRecording::recordingDeltaTime;
    // Done before shootingCell is chosen, so that a suppressed cell is not used as the place to
    // shoot from.
    if (body.isLeaning && sight.cellLeaningInto && sight.cellLeaningInto->isSuppressed()) stopLeaning();
    const GridManager* cells = CellManager();
    GridCell* own = MyGridCellOn(cells);
    if (!own || !GameManager::m) return false;
    GridCell& shootingCell = body.isLeaning && sight.cellLeaningInto ? *sight.cellLeaningInto : *own;
    // The reaction delay of a fresh alert: no aim until it has run out.
    if (aim.timeBeforeCanAcquire > 0) {
        // The tick that uses up the delay still returns false: with 0.05 left and a step of 0.1,
        // aiming starts on the next call.
        aim.timeBeforeCanAcquire -= dt;
        return false;
    }
    recalculateVisibleCells();

    const std::vector<engine::Ref<PlayerCharacter>>& squad = GameManager::m->playerCharacters;
    // Both lists are indexed by squad position, so the shorter one sets the limit.
    const size_t slots = std::min(squad.size(), timeSoldiersInRange.size());
    SightRound look(*this, cells, own);
    for (size_t i = 0; i < slots; ++i) {
        PlayerCharacter* pc = squad[i].get();
        if (!pc || (pc->isOutOfTheGame() && !pc->isPostDbno())) continue;
        // Counts unbroken time in view; losing sight for one tick starts it again from 0.
        timeSoldiersInRange[i] = look.canSee(*pc) ? timeSoldiersInRange[i] + dt : 0;
    }

    std::vector<Character*> candidates;
    std::vector<Character*> turnTo;
    for (size_t i = 0; i < squad.size(); ++i) {
        PlayerCharacter* pc = squad[i].get();
        if (!pc || ((pc->isOutOfTheGame() || pc->body.isGhost) && !pc->isPostDbno())) continue;
        const bool canShoot = checkIfCanShootAtPerson(*pc);
        // The first such soldier in squad order ends the search, whatever candidates were gathered
        // before him. He is acquired only if he is not the target already.
        if (canShoot && pc->body.isDrawingFire) {
            if (aim.personShootingAt.get() != pc) {
                acquireTarget(*pc);
                startRotatingToFaceGuy(*pc, false);
            }
            return true;
        }
        if (canShoot) {
            // A sneaky soldier at distance 6 is passed over until he has been in view for 0.625,
            // unless he is aiming at this enemy. Soldiers beyond the timed slots get no such
            // grace.
            const bool notNoticedYet = i < slots && isPcSneaky(*pc) &&
                                       timeSoldiersInRange[i] < sneakyBoyTimeToSee(*pc) &&
                                       pc->aim.personShootingAt.get() != this;
            if (!notNoticedYet) candidates.push_back(pc);
        } else if (GridCell* theirs = pc->MyGridCell();
                   pc->body.isShooting && theirs && couldSeeTargetCellByTurning(*theirs)) {
            turnTo.push_back(pc);
        }
    }

    if (doingFriendlyFire() && !isMarksman) {
        for (const engine::Ref<EnemyCharacter>& ref : GameManager::m->enemyCharacters) {
            EnemyCharacter* other = ref.get();
            if (!other || other == this || other->isDead() || !other->isAlive()) continue;
            if (checkIfCanShootAtPerson(*other)) {
                candidates.push_back(other);
            } else if (GridCell* theirs = other->MyGridCell();
                       theirs && GridCell::LinearDistanceBetweenCells(*theirs, *own) < 1.5f) {
                aim.isTargetInCover = false;
                if (aim.personShootingAt.get() != other) acquireTarget(*other);
                return true;
            }
        }
    }

    // An enemy that has not been alerted yet comes to see a soldier here without either of them changing
    // cells (it turned, or a door opened between them): that sighting is its alert, and the alert's reaction
    // delay runs before it may aim, as it does for a sighting on a cell change. Without it such an enemy
    // would fire unalerted, with no reaction time and no alert shown.
    if (!isAlerted)
        for (Character* candidate : candidates)
            if (candidate->isPlayer() && checkIfSeeTargetPerson(*static_cast<PlayerCharacter*>(candidate)) &&
                aim.timeBeforeCanAcquire > 0)
                return false;

    if (candidates.empty()) {
        // A marksman keeps his present facing here; the others turn to the first shooting soldier,
        // or drop the cell they were to face if no turn towards someone is under way.
        if (isMarksman) return false;
        if (!turnTo.empty())
            startRotatingToFaceGuy(*turnTo.front(), false);
        else if (!aim.rotatingToFaceGuy)
            aim.cellRotatingToFace = nullptr;
        return false;
    }

    Character* best = nullptr;
    float bestScore = -1;
    // A lone candidate is taken whatever his score; the score is weighed only against a soldier to turn to.
    const bool weighScores = candidates.size() > 1 || (!turnTo.empty() && !isMarksman);
    for (Character* candidate : candidates) {
        // A marksman stays on his present target for as long as it remains a candidate, even if
        // another would score higher.
        if (isMarksman && candidate == aim.personShootingAt.get()) {
            best = candidate;
            bestScore = 1;
            break;
        }
        if (!weighScores) {
            best = candidate;
            break;
        }
        float score = chanceToHit(*candidate);
        // Puts innocuous people behind almost anyone else: a chance of 0.80 becomes -0.19, which
        // loses to a 0.05 shot at another candidate.
        if (candidate->isInnocuous()) score -= 0.99f;
        if (candidate->isPostDbno()) score *= 0.5f;
        // The first candidate is taken at any score, so best is never null after the loop.
        bool replace = !best || score > bestScore;
        if (!replace && score == bestScore) {
            GridCell* bestCell = best->MyGridCell();
            GridCell* candidateCell = candidate->MyGridCell();
            if (!bestCell || !canSeeTargetCell(*bestCell)) {
                replace = true;
            } else if (bestCell->hasHalfCoverFromCell(shootingCell)) {
                replace = candidateCell && candidateCell->hasHalfCoverFromCell(shootingCell);
            } else if (candidateCell) {
                const float bestDistance = GridCell::LinearDistanceBetweenCells(*bestCell, shootingCell);
                const float candidateDistance =
                    GridCell::LinearDistanceBetweenCells(*candidateCell, shootingCell);
                // At equal score the nearer one wins. At equal distance too, the present target is
                // kept, so the aim does not jump between equals.
                replace = candidateDistance < bestDistance ||
                          (candidateDistance == bestDistance && aim.personShootingAt.get() != best);
            }
        }
        if (replace) {
            best = candidate;
            bestScore = score;
        }
    }
    // No candidate is worth a shot, so the enemy turns to a soldier who is shooting. An unweighed
    // lone candidate leaves bestScore at -1 but cannot end up here, since weighing is skipped only
    // for a marksman or with turnTo empty.
    if (bestScore <= 0 && !turnTo.empty() && !isMarksman) {
        startRotatingToFaceGuy(*turnTo.front(), false);
        return false;
    }
    GridCell* bestCell = best->MyGridCell();
    // The target can be shot at although his own cell is not in view, or he has no cell.
    aim.isTargetInCover = !bestCell || !canSeeTargetCell(*bestCell);
    // This runs every tick, so a target that is kept is not acquired afresh each time.
    if (aim.personShootingAt.get() != best) acquireTarget(*best);
    return true;
}
