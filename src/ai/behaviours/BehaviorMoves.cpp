/*
 * Shared steps of the move behaviours: weigh support against engaged soldiers, choose a placement,
 * and turn it into a controller. Both counts rest on behaviorKnowledge and are as fresh as its
 * last refresh. shortestPath hands back the path it measured so that moveTo can reuse it; after
 * nearest, which yields no path, moveTo has to search for one itself.
 */
#include "ai/behaviours/BehaviorMoves.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"

int BehaviorMoves::engagedCount(const EnemyCharacter& enemy) {
    return enemy.behaviorKnowledge ? int(enemy.behaviorKnowledge->guysEngagedWith.size()) : 0;
}

int BehaviorMoves::supportCount(const EnemyCharacter& enemy) {
    int support = 1;
    GameManager* gm = GameManager::m.get();
    if (!gm || !enemy.behaviorKnowledge) return support;
    const std::vector<Character*>& engaged = enemy.behaviorKnowledge->guysEngagedWith;
    for (const engine::Ref<EnemyCharacter>& ref : gm->enemyCharacters) {
        const EnemyCharacter* other = ref.get();
        if (!other || other == &enemy) continue;
        // The turning test applies only to an ally with no target. With one ally shooting at an
        // engaged soldier and another at someone else, support is 2, even if the second is
        // turning.
        if (Character* target = other->aim.personShootingAt.get()) {
            if (std::find(engaged.begin(), engaged.end(), target) != engaged.end()) ++support;
        } else if (other->aim.rotatingToFaceGuy) {
            ++support;
        }
    }
    return support;
}

namespace {
// The index of the cell nearest the enemy's; the first wins ties. -1 for none.
template <class CellOf, class List>
int nearestIndex(const EnemyCharacter& enemy, const List& from, CellOf cellOf) {
    GridCell* own = enemy.MyGridCell();
    int best = -1;
    float bestDist = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        // Without an own cell every distance is 0, and the strict comparison below then keeps
        // index 0. Each candidate's cell must be non-null, as it is dereferenced here.
        const float d = own ? GridCell::LinearDistanceBetweenCells(*own, *cellOf(from[i])) : 0;
        if (best < 0 || d < bestDist) {
            best = int(i);
            bestDist = d;
        }
    }
    return best;
}
}  // namespace

const CharacterPlacement* BehaviorMoves::nearest(const EnemyCharacter& enemy,
                                                 const std::vector<CharacterPlacement>& from) {
    const int i = nearestIndex(enemy, from, [](const CharacterPlacement& p) { return p.cell; });
    // Points into the caller's list, so it is valid only while that list is alive and unmodified.
    return i < 0 ? nullptr : &from[size_t(i)];
}

GridCell* BehaviorMoves::nearest(const EnemyCharacter& enemy, const std::vector<GridCell*>& from) {
    const int i = nearestIndex(enemy, from, [](GridCell* c) { return c; });
    return i < 0 ? nullptr : from[size_t(i)];
}

const CharacterPlacement* BehaviorMoves::shortestPath(EnemyCharacter& enemy,
                                                      const std::vector<CharacterPlacement>& from,
                                                      std::shared_ptr<CharacterPlacementPath>& path) {
    GridCell* own = enemy.MyGridCell();
    if (from.size() < 2 || !own) return nullptr;
    std::vector<GridCell*> soldiers;
    if (GameManager* gm = GameManager::m.get())
        for (const engine::Ref<PlayerCharacter>& ref : gm->playerCharacters)
            if (PlayerCharacter* pc = ref.get(); pc && !pc->isOutOfTheGame() && pc->MyGridCell())
                soldiers.push_back(pc->MyGridCell());
    // The bound shrinks with each win. Starting at 5, a candidate 4 away is searched, and its path
    // of 4.6 lowers the bound to 4.6; a later one 4.7 away is then skipped without a search, as
    // 4.7 * 0.999 is about 4.695.
    float bound = GridCell::LinearDistanceBetweenCells(*own, *from[0].cell);
    const CharacterPlacement* chosen = nullptr;
    for (size_t i = 1; i < from.size(); ++i) {
        // A path is never shorter than the straight line between its ends, and its summed steps round by far
        // less than the margin: a candidate whose straight distance reaches past the bound cannot beat it.
        if (GridCell::LinearDistanceBetweenCells(*own, *from[i].cell) * (1 - 1e-3f) >= bound) continue;
        std::shared_ptr<CharacterPlacementPath> candidate =
            PathHelper::findPathAStar(enemy, *from[i].cell, true);
        if (!candidate || candidate->Length() == 0) continue;
        // One cell of the path closer than 2 to an active soldier rejects the whole candidate;
        // exactly 2 is still allowed.
        bool tooClose = false;
        for (int32_t k = 0; k < candidate->Length() && !tooClose; ++k)
            for (GridCell* s : soldiers)
                if (GridCell::LinearDistanceBetweenCells(*candidate->getCell(k), *s) < 2) tooClose = true;
        if (tooClose) continue;
        const float length = candidate->physicalLength();
        // Strictly shorter, so the earlier candidate wins a tie. path is written only here, and a
        // null result leaves the caller's value as it was.
        if (length < bound) {
            bound = length;
            chosen = &from[i];
            path = candidate;
        }
    }
    return chosen;
}

std::unique_ptr<CharacterAI> BehaviorMoves::moveTo(EnemyCharacter& enemy, const CharacterPlacement& to,
                                                   std::shared_ptr<CharacterPlacementPath> path,
                                                   bool lookAlongTheWay) {
    // A path passed in must already end at to.cell, because the arrival facing is put on its last
    // cell without a check.
    if (!path) path = PathHelper::findPathAStar(enemy, *to.cell, true);
    if (!path || path->Length() == 0) return nullptr;
    path->makeFramePoint(path->Length() - 1, to.rot);
    // At least three cells are needed to keep the middle apart from the end: length 3 gives index
    // 1, but length 2 would also give 1, the arrival cell whose facing was just set.
    if (lookAlongTheWay && path->Length() > 2) {
        // Half way the enemy looks where its memory says trouble may come from.
        const int32_t middle = path->Length() / 2;
        path->makeFramePoint(middle,
                             EnemyPlaceFinder::bestWayToLookFromCell(enemy, *path->getCell(middle), false));
    }
    return enemy.moveAlong(path);
}
