/*
 * Answers whether special orders can be offered, from the user's grid cell and reach or from the
 * current battle's enemies. It keeps no state, so each call reflects the present moment.
 */
#include "ai/orders/TacticHelper.h"

#include <algorithm>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"

namespace {
constexpr float kTurnSeconds = 5;
}  // namespace

// A character without a cell gets false, as there is nowhere to measure reach from.
bool TacticHelper::isStabilizeAvailable(Character& user) {
    GridCell* own = user.MyGridCell();
    return own && !own->reachableGuysToRevive(user.currentMaxPathDistance(kTurnSeconds)).empty();
}

bool TacticHelper::isWedgeDoorAvailable(Character& user) {
    GridCell* own = user.MyGridCell();
    if (!own) return false;
    const std::vector<GridCell*> doors =
        own->reachableCells(user.currentMaxPathDistance(kTurnSeconds), true, true);
    return std::any_of(doors.begin(), doors.end(), [](GridCell* door) { return door && !door->isClaimed(); });
}

// Reads the global battle, and answers false when none is running.
bool TacticHelper::isSurpriseAvailable(Character& /*user*/) {
    GameManager* battle = GameManager::m.get();
    if (!battle) return false;
    return std::any_of(
        battle->enemyCharacters.begin(), battle->enemyCharacters.end(),
        [](const engine::Ref<EnemyCharacter>& e) { return e && !e->isDead() && !e->look.isHidden; });
}
