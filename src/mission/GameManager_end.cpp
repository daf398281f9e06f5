/*
 * Judges the mission from the current battle state. Both questions can be answered yes at once, so
 * a caller has to choose which one it asks first.
 */
#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"

bool GameManager::hasWon() const {
    if (doingBombDefusal())
        return std::none_of(bombs.begin(), bombs.end(),
                            [](const engine::Ref<Bomb>& b) { return b && b->isntDefused(); });
    if (doingExtraction()) {
        // Won once somebody is out and nobody still standing is left behind; the fallen do not hold it up.
        bool won = false;
        for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
            const PlayerCharacter* pc = ref.get();
            if (!pc) continue;
            if (pc->isExtracted)
                won = true;
            else if (pc->isAlive())
                return false;
        }
        return won;
    }
    // With neither bombs nor extraction the enemies decide: null entries count as dead, and an
    // empty list counts as won.
    return std::all_of(enemyCharacters.begin(), enemyCharacters.end(),
                       [](const engine::Ref<EnemyCharacter>& e) { return !e || e->isDead(); });
}

bool GameManager::hasLost() const {
    if (doingBombDefusal() && timeForBombsToGoOff <= 0.005f) return true;
    // A missing squad is a loss, so this must not be asked before the squad is set.
    return !playerSquad || !playerSquad->hasActiveCharacters();
}
