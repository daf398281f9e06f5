/*
 * Scores a possible shot for target choice. chanceToHit first settles the cells, sight and cover,
 * then adds the accuracy bonuses, and finally turns the kill and miss chances from
 * PendingStatistics into one score. A soldier's sniper rifle follows its own branch, which favours
 * distant targets.
 */
#include "combat/PendingGunRules.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/PendingStatistics.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

// The bonus is given once, however many mates share the target: accuracy 60 becomes 70 with one
// helper or with three.
int PendingGunRules::assistingFire(Character& shooter, int acc) {
    if (!shooter.isPlayer() || !shooter.isFireTeamLeader() || !shooter.myInfo || shooter.myInfo->level < 10 ||
        !shooter.personShootingAt || !GameManager::m)
        return acc;
    for (const engine::Ref<PlayerCharacter>& ref : GameManager::m->playerCharacters) {
        PlayerCharacter* mate = ref.get();
        if (mate && mate != &shooter && !mate->isOutOfTheGame() &&
            mate->personShootingAt == shooter.personShootingAt)
            return acc + 10;
    }
    return acc;
}

float PendingGunRules::chanceToHit(Gun& /*gun*/, Character& holder, Character& target) {
    GridCell* targetCell = target.MyGridCell();
    GridCell* holderCell = holder.MyGridCell();
    if (!targetCell || !holderCell) return 0;
    // The leaning cell serves for distance and facing only; sight and cover are still judged
    // against the cell the target occupies.
    GridCell& aim = target.isLeaning && holder.isTargetInCover && target.cellLeaningInto
                        ? *target.cellLeaningInto
                        : *targetCell;
    GridCell& origin = holder.isLeaning && holder.cellLeaningInto ? *holder.cellLeaningInto : *holderCell;
    float distance = GridCell::LinearDistanceBetweenCells(origin, aim);
    bool sees = holder.canSeeTargetCell(*targetCell);
    bool cover = target.isMoving ? LineHelper::shotThroughCoverMoving(origin, *targetCell)
                                 : targetCell->hasHalfCoverFromCell(origin);
    // A back shot needs the line of fire to run roughly the way the target is looking, which puts
    // the shooter behind him.
    bool backShot = sees && !cover &&
                    !LineHelper::isAngleOutOfView(origin.angleToFaceCell(aim), target.directionOfView, 45);

    bool sniper = holder.isPlayerSniper();
    bool blind = !sees;
    float factor = 1;
    if (sniper) {
        // A sniper who stands still at 8 or more is neither blind nor hindered by cover; those
        // cases change his factor instead. Moving or closer, he is held to the ordinary rules.
        bool near = holder.isMoving || distance < 8;
        blind = !sees && near;
        factor = near ? 1.0f : !sees ? 1.3f : cover ? 1.2f : 1.0f;
        cover = cover && near;
    }

    int acc = assistingFire(holder, holder.ModifiedAccuracy());
    if (holder.isPlayer() && holder.isWeaponsSergeant() && holder.myInfo->level >= 10 &&
        (holder.isLeaning || holderCell->hasHalfCoverFromCell(*targetCell)))
        acc += 10;
    if (backShot) acc += 20;  // Statistics::backShotAccuracyBonus

    float kill = PendingStatistics::ChanceOneShotKill(distance, float(acc));
    float miss = PendingStatistics::ChanceShotMisses(distance, float(acc));
    if (blind) {
        bool sergeant = holder.isPlayer() && holder.isWeaponsSergeant() && holder.myInfo->level >= 25;
        // For example, a kill chance of 0.65 and a miss chance of 0.2 give 0.25 x 0.65 x 0.8 =
        // 0.13; in cover but seen, the same shot scores 0.52.
        return sergeant ? 0.25f * kill * (1 - miss) : 0.0f;
    }
    if (cover) return kill * (1 - miss);
    if (!sniper) return 1 - miss;
    float m = miss;
    if (distance < 8) m = std::max(m, 0.1f) * 1.5f;
    float p = 1 - m;
    // Only a shot that cannot miss gains from distance. At 16 with accuracy 60 the miss chance is
    // 0, so a seen target in the clear scores 1 x 16 x 0.125 = 2. Below 8, p is at most 0.85, so
    // this branch is not reached.
    return p < 1 ? factor * p : factor * distance * 0.125f * p;
}
