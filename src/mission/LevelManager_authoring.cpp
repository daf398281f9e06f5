// The level manager's authoring operations: the level editor's tools fill the layouts from the scene and
// show the spawn markers. The running game calls none of them.
#include <string>

#include "ai/EnemySpawnPoint.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "mission/BombSpawnPoint.h"
#include "mission/LevelManager.h"

namespace {

// The stored form of a reference: its path under the level manager's object ("a/b/c"), else its name.
std::string storedName(const engine::Object* owner, engine::Object& object) {
    std::string path = object.name();
    // The walk climbs from the object's parent and puts each name in front, so "p1" in "Room"
    // under the owner gives "Room/p1"; the owner's own name is left out. Running out of parents
    // means the object lies elsewhere, and the half-built path is dropped for the bare name.
    for (engine::Object* up = object.parent(); up; up = up->parent()) {
        if (up == owner) return path;
        path = up->name() + "/" + path;
    }
    return object.name();
}

template <class T>
void fill(const engine::Object* owner, std::vector<engine::Ref<T>>& refs, std::vector<std::string>& names) {
    // Both lists are emptied and refilled in one pass, so entry i of names always belongs to entry
    // i of refs.
    refs.clear();
    names.clear();
    for (T* point : engine::World::FindObjectsOfType<T>(true)) {
        refs.emplace_back(point);
        names.push_back(storedName(owner, *point->gameObject()));
    }
}

}  // namespace

// Rewrites only the first layout's spawn points, creating that layout if there is none. Its enemy
// counts and guaranteed points, and any further layouts, stay as they are.
void LevelManager::FindEnemySpawnPoints() {
    if (enemyLayouts.empty()) enemyLayouts.emplace_back();
    EnemyLayout& first = enemyLayouts.front();
    fill(gameObject(), first.spawnPoints, first.spawnPointNames);
}

// Unlike the enemy version, this throws away whatever each of the five difficulties held and
// leaves one layout with every bomb point and one bomb to spawn.
void LevelManager::FindBombSpawnPoints() {
    for (auto* list :
         {&bombLayoutsVeryEasy, &bombLayoutsEasy, &bombLayouts, &bombLayoutsHard, &bombLayoutsVeryHard}) {
        BombLayout layout;
        layout.numBombsToSpawn = 1;
        fill(gameObject(), layout.spawnPoints, layout.spawnPointNames);
        list->assign(1, std::move(layout));
    }
}

// Appends the first very easy layout to the four other difficulties. Nothing is replaced, so a
// second call adds a second copy.
void LevelManager::CopyEasyLayout() {
    if (enemyLayoutsVeryEasy.empty()) return;
    const EnemyLayout& source = enemyLayoutsVeryEasy.front();
    for (auto* list : {&enemyLayoutsEasy, &enemyLayouts, &enemyLayoutsHard, &enemyLayoutsVeryHard}) {
        EnemyLayout copy;
        // The copy is made field by field: a field added to EnemyLayout reaches the copies only if
        // it is also listed here.
        copy.enemiesToSpawn = source.enemiesToSpawn;
        copy.spawnPoints = source.spawnPoints;
        copy.guaranteedSpawnPoints = source.guaranteedSpawnPoints;
        copy.spawnPointNames = source.spawnPointNames;
        copy.guaranteedSpawnPointNames = source.guaranteedSpawnPointNames;
        list->push_back(std::move(copy));
    }
}

void LevelManager::ShowEnemySpawnVisuals() {
    for (EnemySpawnPoint* point : engine::World::FindObjectsOfType<EnemySpawnPoint>(true))
        point->turnOnVisual();
}

void LevelManager::DestroyEnemySpawnVisuals() {
    for (EnemySpawnPoint* point : engine::World::FindObjectsOfType<EnemySpawnPoint>(true))
        point->turnOffVisual();
}
