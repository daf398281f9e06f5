/*
 * Does all its work in one call: the event marks itself done first, gathers the soldiers in its
 * trigger zones once, then alerts the living enemies that pass the zone filter and tells them of
 * those soldiers.
 */
#include "mission/AlertAllEnemiesMissionEvent.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "mission/GameManager.h"
#include "mission/Zone.h"

void AlertAllEnemiesMissionEvent::eventStarted(GameManager& battle) {
    isRunning = false;
    isDone = true;
    const std::vector<PlayerCharacter*> seen = soldiersInTriggerZones(battle);
    for (const engine::Ref<EnemyCharacter>& ref : battle.enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e || e->isDead()) continue;
        // With the flag set and no zones listed, none_of is true for everyone, so nobody is
        // alerted.
        if (onlyAlertsEnemiesInSpecifiedZones &&
            std::none_of(zonesToAlertEnemies.begin(), zonesToAlertEnemies.end(),
                         [&](const engine::Ref<Zone>& z) { return z && z->IsCharacterInZone(*e); }))
            continue;
        e->becomeAlerted();
        for (PlayerCharacter* pc : seen) e->knowledge.seeSoldier(*pc, gainsFullKnowledge);
    }
}

void AlertAllEnemiesMissionEvent::resolve(const engine::Object& root) {
    MissionEvent::resolve(root);
    zonesToAlertEnemies = resolveZones(root, zonesToAlertEnemiesNames, "zonesToAlertEnemies");
}
