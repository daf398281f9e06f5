/*
 * Puts a piece of cover into the level or leaves it out, once, when the object wakes. Awake turns
 * the stored names into objects first, because both outcomes work on those lists, then lets the
 * game mode and after it the difficulty choose between spawnMe and dontSpawnMe. spawnMe switches
 * the models, swaps the cell's world object for one shaped by terrainType and updates the cell
 * itself, so that the grid and the scene agree.
 */
#include "mission/SpawnableTerrain.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"

namespace {
constexpr int kImpassableGridLayer = 12;

struct CoverShape {
    float height;
    // A pointer to member, so the static shapes hold no blueprint themselves; spawnMe reads it
    // from whichever grid manager is current.
    engine::Ref<GridCellWorld> GridManager::*blueprint;
    float lift;
    engine::Vector3 scale;
    const char* name;
};

// Gives null for `none`, and spawnMe then only switches the models and leaves the grid alone.
const CoverShape* shapeOf(SpawnableTerrain::GridCellType type) {
    static const CoverShape kHalf{1.0f, &GridManager::halfCellBlueprint, 0.5f, {1, 1, 1}, "SpawnedHalfCell"};
    static const CoverShape kFull{
        1.5f, &GridManager::impassableCellBlueprint, 1.0f, {1, 4, 1}, "SpawnedFullCoverCell"};
    static const CoverShape kPenetrable{
        0.5f, &GridManager::penetrableCellBlueprint, 0.0f, {1, 1, 1}, "SpawnedPenetrableCell"};
    static const CoverShape kThreeQuarters{
        1.25f, &GridManager::threeQuartersCellBlueprint, 0.75f, {1, 1.6f, 1}, "SpawnedThreeQuartersCell"};
    switch (type) {
        case SpawnableTerrain::GridCellType::halfCover:
            return &kHalf;
        case SpawnableTerrain::GridCellType::fullCover:
            return &kFull;
        case SpawnableTerrain::GridCellType::penetrable:
            return &kPenetrable;
        case SpawnableTerrain::GridCellType::threeQuarters:
            return &kThreeQuarters;
        case SpawnableTerrain::GridCellType::none:
            break;
    }
    return nullptr;
}
}  // namespace

void SpawnableTerrain::Awake() {
    resolveObjects();
    // A mode without a case below keeps this true, so the difficulty alone decides there.
    bool modePasses = true;
    switch (GameManager::currGameMode) {
        case int(GameManager::GameMode::TerroristHunt):
            modePasses = showsOnTerroristHunt;
            break;
        case int(GameManager::GameMode::BombDefusal):
            modePasses = showsOnBombDefusal;
            break;
        case int(GameManager::GameMode::Extraction):
            modePasses = showsOnExtraction;
            break;
        default:
            break;
    }
    // The mode has the first word: a piece it rules out is hidden even if its difficulty flag is
    // set.
    if (!modePasses) {
        dontSpawnMe();
        return;
    }
    // In order of difficulty, which counts from 1: difficulty 3 reads index 2, showsOnMedium. The
    // range check below keeps the index within 0 to 4.
    const bool byDifficulty[] = {showsOnVeryEasy, showsOnEasy, showsOnMedium, showsOnHard, showsOnVeryHard};
    int difficulty = GameManager::difficulty;
    if (difficulty < 1 || difficulty > 5) return;  // neither: the piece stays as the level left it
    if (byDifficulty[difficulty - 1])
        spawnMe();
    else
        dontSpawnMe();
}

void SpawnableTerrain::resolveObjects() {
    auto resolve = [this](const std::vector<std::string>& names,
                          std::vector<engine::Ref<engine::Object>>& out) {
        for (const std::string& name : names) {
            // The piece's own descendants come first, so several pieces can use the same child
            // name without picking up each other's objects. The wider search includes inactive
            // objects, since a model may be stored switched off.
            engine::Object* found = gameObject()->FindDescendant(name);
            if (!found) found = engine::Object::FindIncludingInactive(name);
            if (found)
                out.emplace_back(found);
            else
                engine::Log::Warning("SpawnableTerrain " + gameObject()->name() + ": no object \"" + name +
                                     "\"; left out");
        }
    };
    resolve(associatedObjectNames, associatedObjects);
    resolve(objectsToHideNames, objectsToHide);
}

// objectsToHide is left untouched here: what the piece would have replaced stays in the level.
void SpawnableTerrain::dontSpawnMe() {
    for (const engine::Ref<engine::Object>& o : associatedObjects)
        if (o) o->SetActive(false);
}

void SpawnableTerrain::spawnMe() {
    for (const engine::Ref<engine::Object>& o : associatedObjects)
        if (o) o->SetActive(true);
    // Runs after the models are shown, so an object named in both lists ends up hidden.
    for (const engine::Ref<engine::Object>& o : objectsToHide)
        if (o) o->SetActive(false);
    const CoverShape* shape = shapeOf(terrainType);
    if (!shape) return;
    GridManager* manager = GridManager::current();
    GridCell* cell = MyGridCell();
    // The models have already been switched by now; without a cell only the change to the grid is
    // skipped.
    if (!manager || !cell) {
        engine::Log::Warning("SpawnableTerrain " + gameObject()->name() +
                             ": no grid cell under it; the cover is left out");
        return;
    }

    engine::Object* parent = nullptr;
    // The parent is read before the old object is destroyed, so the new one takes its place in the
    // hierarchy. A cell without a world object, or one whose object has no parent, puts it under
    // the grid manager.
    if (GridCellWorld* old = cell->gridCellWorld.get()) {
        parent = old->gameObject()->parent();
        engine::Object::Destroy(old->gameObject());
    }
    if (!parent) parent = manager->gameObject();
    // The lift raises the object over the cell's point: full cover on a cell at y 0 sits at y 1,
    // scaled 4 high.
    engine::Vector3 at = cell->position() + engine::Vector3(0, shape->lift, 0);
    const GridCellWorld* blueprint = (manager->*(shape->blueprint)).get();
    engine::Object* object = nullptr;
    if (blueprint && blueprint->gameObject())
        object =
            engine::Object::Instantiate(*blueprint->gameObject(), at, engine::Quaternion::identity(), parent);
    else
        object = engine::Object::Create("", parent);
    // Needed for the object made by Create, which was given no position.
    object->transform().setPosition(at);
    object->transform().setLocalScale(shape->scale);
    object->setName(shape->name + cell->ToString());
    object->setLayer(kImpassableGridLayer);
    // A copy of a blueprint may bring the component along; a bare object gets a new one.
    GridCellWorld* world = object->GetComponent<GridCellWorld>();
    if (!world) world = object->AddComponent<GridCellWorld>();
    world->rendererEnabled = false;  // an invisible blocker: the piece's own models show it
    world->xCoordCache = cell->xCoordinate;
    world->zCoordCache = cell->zCoordinate;
    cell->gridCellWorld = world;
    // The height tells the kinds of cover apart, 1 for half and 1.5 for full. Every kind,
    // penetrable included, blocks movement, and a door cell stops being a door.
    cell->setHeightValue(shape->height);
    cell->setPassableFlag(false);
    cell->setDoorFlag(false);
}

// Needs a grid to be in place already. A piece at x 4.6, z 2.3 stands on cell (5, 2).
GridCell* SpawnableTerrain::MyGridCell() const {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    engine::Vector3 p = transform().position();
    return manager->getCell(engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.z));
}
