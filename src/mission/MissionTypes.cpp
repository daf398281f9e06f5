/*
 * Binds component classes of the mission, enemy and planning code to the names they are registered
 * under in the engine's component registry. It holds no state of its own; everything goes into the
 * registry in one pass. A new component type needs its header among the includes and a line in the
 * list.
 */
#include "mission/MissionTypes.h"

#include "ai/Archetype.h"
#include "ai/ArchetypeZone.h"
#include "ai/CustomEnemySpawn.h"
#include "ai/EnemySpawnPoint.h"
#include "ai/PatrolPoint.h"
#include "ai/TacticalPosition.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ComponentRegistry.h"
#include "mission/AlertAllEnemiesMissionEvent.h"
#include "mission/BombSpawnPoint.h"
#include "mission/EnvironmentObject.h"
#include "mission/EnvironmentalObstruction.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/RollUpWallMissionEvent.h"
#include "mission/SpawnableTerrain.h"
#include "planning/DoorEntryManager.h"
#include "planning/TrainingScenario.h"
#include "planning/TutorialManager.h"
#include "planning/ZedezuingReorderer.h"

// The names are plain strings, separate from the class names they repeat: renaming a class in the
// code leaves its string alone, and changing the string changes the name the type is registered
// under.
void MissionTypes::Register() {
    engine::ComponentRegistry::Register<GameManager>("GameManager");
    engine::ComponentRegistry::Register<LevelManager>("LevelManager");
    engine::ComponentRegistry::Register<PlayerSpawnPoint>("PlayerSpawnPoint");
    engine::ComponentRegistry::Register<BombSpawnPoint>("BombSpawnPoint");
    // The base event is registered as a type of its own, which works because all its virtual
    // methods have bodies. Used bare, it waits for its trigger and then stays running without
    // effect.
    engine::ComponentRegistry::Register<MissionEvent>("MissionEvent");
    engine::ComponentRegistry::Register<AlertAllEnemiesMissionEvent>("AlertAllEnemiesMissionEvent");
    engine::ComponentRegistry::Register<RollUpWallMissionEvent>("RollUpWallMissionEvent");
    engine::ComponentRegistry::Register<EnemySpawnPoint>("EnemySpawnPoint");
    engine::ComponentRegistry::Register<CustomEnemySpawn>("CustomEnemySpawn");
    engine::ComponentRegistry::Register<TacticalPosition>("TacticalPosition");
    engine::ComponentRegistry::Register<Archetype>("Archetype");
    engine::ComponentRegistry::Register<ArchetypeZone>("ArchetypeZone");
    // This registers messages rather than a component type; it sits in the list so that the single
    // start-up call covers both.
    EnemySpawnPoint::RegisterMessages();
    engine::ComponentRegistry::Register<PatrolPoint>("PatrolPoint");
    engine::ComponentRegistry::Register<SpawnableTerrain>("SpawnableTerrain");
    engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    engine::ComponentRegistry::Register<TrainingScenario>("TrainingScenario");
    engine::ComponentRegistry::Register<EnvironmentObject>("EnvironmentObject");
    engine::ComponentRegistry::Register<EnvironmentalObstruction>("EnvironmentalObstruction");
    engine::ComponentRegistry::Register<DoorEntryManager>("DoorEntryManager");
    engine::ComponentRegistry::Register<ZedezuingReorderer>("ZedezuingReorderer");
}
