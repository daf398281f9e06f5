// The soldier's target choice, asked every simulation tick while he may shoot.
#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gun.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"

bool PlayerCharacter::findSomeoneToShoot() {
    if (body.isLeaning && sight.cellLeaningInto && sight.cellLeaningInto->isSuppressed()) stopLeaning();
    GridCell* own = MyGridCell();
    const GameManager* battle = battleOnGrid();
    if (!own || !battle) return false;
    GridCell& firing = body.isLeaning && sight.cellLeaningInto ? *sight.cellLeaningInto : *own;
    sight.numOpponentsCanSee = 0;
    std::vector<Character*>& targets = targetsInSight_;
    std::vector<Character*>& turnTo = shootersToTurnTo_;
    targets.clear();
    turnTo.clear();
    Character* close = nullptr;
    recalculateVisibleCells();
    // The soldier's class holds through the look round.
    const bool intelligence = isIntelligence();

    // seesOrIsFacingTarget for each enemy, through one look round: what the checks read of the soldier is
    // read once, and the origin is settled at the first enemy looked at, as each check would settle it.
    SightRound look(*this, CellManager(), own);
    const GridCell* facing = aim.rotatingToFaceGuy ? nullptr : aim.cellRotatingToFace;
    for (const engine::Ref<EnemyCharacter>& ref : battle->enemyCharacters) {
        EnemyCharacter* enemy = ref.get();
        GridCell* theirs = enemy && !enemy->isDead() ? look.cellOf(*enemy) : nullptr;
        if (!theirs) continue;
        // checkIfCanShootAtPerson for a living enemy.
        if (look.sees(*theirs) ||
            (enemy->body.isLeaning && enemy->sight.cellLeaningInto &&
             look.sees(*enemy->sight.cellLeaningInto)) ||
            theirs == facing) {
            ++sight.numOpponentsCanSee;
            targets.push_back(enemy);
            continue;
        }
        if (withinOneStep(*theirs, *own)) {
            ++sight.numOpponentsCanSee;
            close = enemy;  // a later one replaces an earlier one
        } else if ((intelligence || enemy->body.isShooting) && couldSeeTargetCellByTurning(*theirs)) {
            // The line of sight is looked for only when seeing him would make a difference.
            if (intelligence && GridCell::LinearDistanceBetweenCells(*theirs, *own) <
                                    Statistics::IntelDistance(float(ModifiedSpecial()))) {
                ++sight.numOpponentsCanSee;
                targets.push_back(enemy);
            } else if (enemy->body.isShooting) {
                ++sight.numOpponentsCanSee;
                turnTo.push_back(enemy);
            }
        }
    }

    if (doingFriendlyFire()) {
        for (const engine::Ref<PlayerCharacter>& ref : battle->playerCharacters) {
            PlayerCharacter* mate = ref.get();
            if (!mate || mate == this || mate->isOutOfTheGame()) continue;
            GridCell* theirs = mate->MyGridCell();
            if (checkIfCanShootAtPerson(*mate))
                targets.push_back(mate);
            else if (theirs && GridCell::LinearDistanceBetweenCells(*theirs, *own) < 1.5f)
                return true;  // the current target stays
        }
    }

    if (close) {
        aim.isTargetInCover = false;
        if (aim.personShootingAt != close) acquireTarget(*close);
        return true;
    }
    if (targets.empty()) {
        if (!turnTo.empty())
            startRotatingToFaceGuy(*turnTo.front(), false);
        else if (!aim.rotatingToFaceGuy)
            aim.cellRotatingToFace = nullptr;
        return false;
    }

    Character* best = nullptr;
    float bestChance = -1;
    // A lone target is taken whatever the chance of hitting him; the chance is weighed only against a
    // soldier to turn to.
    const bool weighChances = targets.size() > 1 || !turnTo.empty();
    // The soldier's accuracy does not depend on the candidate: it is found once for all of them.
    Gun* gun = gear.myGun.get();
    const int32_t accuracy = weighChances && gun ? AssistedAccuracy() : 0;
    for (Character* candidate : targets) {
        if (!weighChances) {
            best = candidate;
            break;
        }
        float chance = gun ? gun->chanceToHit(*this, *candidate, accuracy) : 0.0f;
        bool replace = chance > bestChance;
        if (!replace && chance == bestChance && best) {
            GridCell& bestCell = *best->MyGridCell();
            GridCell& candidateCell = *candidate->MyGridCell();
            if (!canSeeTargetCell(bestCell)) {
                replace = true;
            } else if (bestCell.hasHalfCoverFromCell(firing)) {
                replace = !candidateCell.hasHalfCoverFromCell(firing);
            } else {
                float bestDistance = GridCell::LinearDistanceBetweenCells(bestCell, firing);
                float candidateDistance = GridCell::LinearDistanceBetweenCells(candidateCell, firing);
                replace = candidateDistance < bestDistance ||
                          (candidateDistance == bestDistance && aim.personShootingAt != best);
            }
        }
        if (replace) {
            best = candidate;
            bestChance = chance;
        }
    }
    if (bestChance <= 0 && !turnTo.empty()) {
        startRotatingToFaceGuy(*turnTo.front(), false);
        return false;
    }
    aim.isTargetInCover = !canSeeTargetCell(*best->MyGridCell());
    if (aim.personShootingAt != best) acquireTarget(*best);
    return true;
}
