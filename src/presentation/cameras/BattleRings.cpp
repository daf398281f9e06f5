/*
 * Switches the health-block objects of the current battle's player and enemy characters on or off,
 * skipping null characters and those without blocks; without a GameManager it does nothing.
 */
#include "presentation/cameras/BattleRings.h"

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "mission/GameManager.h"

namespace BattleRings {

void Show(bool shown) {
    GameManager* gm = GameManager::m.get();
    if (!gm) return;
    auto set = [shown](Character* c) {
        if (engine::Component* ring = c ? c->look.myHealthBlocks.get() : nullptr)
            ring->gameObject()->SetActive(shown);
    };
    for (const engine::Ref<PlayerCharacter>& pc : gm->playerCharacters) set(pc.get());
    for (const engine::Ref<EnemyCharacter>& e : gm->enemyCharacters) set(e.get());
}

}  // namespace BattleRings
