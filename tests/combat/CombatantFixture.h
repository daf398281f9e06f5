#pragma once
#include <string>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "support/GridTest.h"

// A battle with its controller and helpers that put combatants with records on cells.
class CombatantTest : public GridTest {
protected:
    template <class T>
    static T* make(const std::string& name) {
        return engine::Object::Create(name)->AddComponent<T>();
    }

    GameManager& battle() {
        if (!GameManager::m) make<GameManager>("Battle");
        return *GameManager::m;
    }

    // A soldier of the battle's squad with a fresh record of `spec` and `level`, standing on `cell`.
    PlayerCharacter& soldier(GridCell& cell,
                             CharacterInfo::EnumeratedSpec spec = CharacterInfo::EnumeratedSpec::Medic,
                             int level = 1) {
        auto* s = make<PlayerCharacter>("Soldier");
        s->record.myInfo.emplace("Test", "Soldier");
        s->record.myInfo->enumeratedSpec = spec;
        s->record.myInfo->level = level;
        s->placeOnCell(cell);
        battle().playerCharacters.emplace_back(s);
        return *s;
    }

    EnemyCharacter& enemy(GridCell& cell) {
        auto* e = make<EnemyCharacter>("Enemy");
        e->record.myInfo.emplace("Test", "Enemy");
        e->placeOnCell(cell);
        battle().enemyCharacters.emplace_back(e);
        return *e;
    }
};
