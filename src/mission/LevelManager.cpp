/*
 * Turns the object paths stored in a level into live references and answers per-difficulty
 * questions about its layouts, limits, rewards and events. `resolve` has to run after the stored
 * fields are filled and before the reference lists are read; a flag makes it work once. The
 * selectors are plain lookups on the difficulty number, and they differ in what they give outside
 * 1..5: the medium value, the easy list, a fixed range or nothing. `placeDoorViews` builds on the
 * resolved spawn points and on the current grid to fill in missing door views.
 */
#include "mission/LevelManager.h"

#include "ai/EnemySpawnPoint.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BombSpawnPoint.h"
#include "mission/DoorViewPoints.h"
#include "mission/MissionEvent.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/Room.h"
#include "mission/Zone.h"

// Nothing is cached: each call searches the scene again and logs again on failure. Callers have to
// handle a null result.
LevelManager* LevelManager::FindInScene() {
    LevelManager* found = engine::World::FindObjectOfType<LevelManager>(true);
    if (!found) engine::Log::Warning("the battle scene holds no LevelManager");
    return found;
}

// An earlier direct call to `resolve` does no harm here, since the second call returns at once.
void LevelManager::Awake() {
    resolve();
}

// Looks under this component's own object first, so a level's own object wins over one of the same
// name elsewhere; the wider search runs only when that finds nothing. An object found in the first
// search but lacking a `T` is not searched for again: the result is empty and a warning is logged.
// `field` serves only as the label in that warning.
template <class T>
engine::Ref<T> LevelManager::resolveOne(const std::string& name, const char* field) const {
    // An empty name means the field was left unset, so it gives an empty reference without a
    // warning.
    if (name.empty()) return {};
    engine::Object* owner = gameObject();
    engine::Object* found = owner ? owner->FindDescendant(name) : nullptr;
    if (!found) found = engine::Object::FindIncludingInactive(name);
    T* component = found ? found->GetComponent<T>() : nullptr;
    if (!component)
        engine::Log::Warning("LevelManager " + std::string(field) + ": \"" + name +
                             "\" names no object with the component it needs; left out");
    return component;
}

// Keeps the order of the names and drops those that fail, so positions in the result need not
// match positions in `names`: of three names with the second missing, the third ends up at index
// 1. A name listed twice gives two entries.
template <class T>
std::vector<engine::Ref<T>> LevelManager::resolveList(const std::vector<std::string>& names,
                                                      const char* field) const {
    std::vector<engine::Ref<T>> out;
    for (const std::string& name : names)
        if (engine::Ref<T> ref = resolveOne<T>(name, field)) out.push_back(ref);
    return out;
}

void LevelManager::resolve() {
    if (resolved_) return;
    // Set before the work, so a nested call returns at once. It also means that a name which fails
    // now is not tried again, and names added later are not picked up.
    resolved_ = true;
    for (GameManager::InsertionPoint& door : insertionPoints) {
        door.spawnPoints = resolveList<PlayerSpawnPoint>(door.spawnPointNames, "insertion point slot");
        // Most of what follows in this loop body concerns the charge point, so a step that every
        // door needs has to go above this line.
        if (door.zedezuChargePointName.empty()) continue;
        engine::Object* owner = gameObject();
        // Unlike the other lookups, this one stays under the level manager's own object and has no
        // scene-wide second search.
        door.zedezuChargePoint = owner ? owner->FindDescendant(door.zedezuChargePointName) : nullptr;
        if (!door.zedezuChargePoint)
            engine::Log::Warning("LevelManager insertion point \"" + door.name + "\": its charge point \"" +
                                 door.zedezuChargePointName + "\" names no object; the charge shows nowhere");
    }
    // The lists are walked through pointers and the layouts by reference, so the results land in
    // the members themselves. Plain and guaranteed points are resolved apart; a name stored in
    // both appears in both.
    for (auto* list :
         {&enemyLayoutsVeryEasy, &enemyLayoutsEasy, &enemyLayouts, &enemyLayoutsHard, &enemyLayoutsVeryHard})
        for (EnemyLayout& layout : *list) {
            layout.spawnPoints = resolveList<EnemySpawnPoint>(layout.spawnPointNames, "enemy spawn point");
            layout.guaranteedSpawnPoints = resolveList<EnemySpawnPoint>(layout.guaranteedSpawnPointNames,
                                                                        "guaranteed enemy spawn point");
        }
    for (auto* list :
         {&bombLayoutsVeryEasy, &bombLayoutsEasy, &bombLayouts, &bombLayoutsHard, &bombLayoutsVeryHard})
        for (BombLayout& layout : *list) {
            layout.spawnPoints = resolveList<BombSpawnPoint>(layout.spawnPointNames, "bomb spawn point");
            layout.guaranteedSpawnPoints =
                resolveList<BombSpawnPoint>(layout.guaranteedSpawnPointNames, "guaranteed bomb spawn point");
        }
    // The order has to match `eventNames`, very easy first, because the loop below pairs the two
    // by index.
    std::vector<engine::Ref<MissionEvent>>* events[] = {&eventsVeryEasy, &eventsEasy, &eventsMedium,
                                                        &eventsHard, &eventsVeryHard};
    for (size_t d = 0; d < 5; ++d) {
        *events[d] = resolveList<MissionEvent>(eventNames[d], "mission event");
        // An event resolves its own references against the level manager's object, so this needs
        // the list filled just above.
        if (engine::Object* owner = gameObject())
            for (const engine::Ref<MissionEvent>& e : *events[d]) e->resolve(*owner);
    }
    bombSpawnEnemyTypes = resolveList<EnemySpawnPoint>(bombSpawnEnemyTypeNames, "bombSpawnEnemyTypes");
    extractionVESpawns = resolveList<PlayerSpawnPoint>(extractionVESpawnNames, "extractionVESpawns");
    extractionESpawns = resolveList<PlayerSpawnPoint>(extractionESpawnNames, "extractionESpawns");
    extractionMSpawns = resolveList<PlayerSpawnPoint>(extractionMSpawnNames, "extractionMSpawns");
    extractionHSpawns = resolveList<PlayerSpawnPoint>(extractionHSpawnNames, "extractionHSpawns");
    extractionVHSpawns = resolveList<PlayerSpawnPoint>(extractionVHSpawnNames, "extractionVHSpawns");
    for (ExtractionZone& zone : extractionZones) {
        zone.zone = resolveOne<Zone>(zone.zoneName, "extraction zone");
        zone.cam = resolveOne<engine::Camera>(zone.camName, "extraction zone camera");
        // Off until the extraction win's ending switches it on.
        if (engine::Camera* cam = zone.cam.get()) cam->setEnabled(false);
    }
    extractionBackgroundCam =
        resolveOne<engine::Camera>(extractionBackgroundCamName, "extractionBackgroundCam");
    if (engine::Camera* cam = extractionBackgroundCam.get()) cam->setEnabled(false);
    if (!overShoulderObjectNames.empty()) {
        // Engaged as soon as one name is stored, even if none of them is found. Readers can
        // therefore meet an empty list as well as an absent one.
        overShoulderObjects.emplace();
        for (const std::string& name : overShoulderObjectNames) {
            engine::Object* owner = gameObject();
            engine::Object* found = owner ? owner->FindDescendant(name) : nullptr;
            if (!found) found = engine::Object::FindIncludingInactive(name);
            if (found)
                overShoulderObjects->emplace_back(found);
            else
                engine::Log::Warning("LevelManager overShoulderObjects: \"" + name + "\" names no object");
        }
    }
    room = resolveOne<Room>(roomName, "room");
    wholeZone = resolveOne<Zone>(wholeZoneName, "wholeZone");
}

// Returns the member list itself, so changes made by the caller stay in the level. The list may be
// empty; no other difficulty's list is put in its place.
std::vector<LevelManager::EnemyLayout>& LevelManager::enemyLayoutsFor(int32_t difficulty) {
    switch (difficulty) {
        case 1:
            return enemyLayoutsVeryEasy;
        case 2:
            return enemyLayoutsEasy;
        case 4:
            return enemyLayoutsHard;
        case 5:
            return enemyLayoutsVeryHard;
        default:
            return enemyLayouts;
    }
}

std::vector<LevelManager::BombLayout>& LevelManager::bombLayoutsFor(int32_t difficulty) {
    switch (difficulty) {
        case 1:
            return bombLayoutsVeryEasy;
        case 2:
            return bombLayoutsEasy;
        case 4:
            return bombLayoutsHard;
        case 5:
            return bombLayoutsVeryHard;
        default:
            return bombLayouts;
    }
}

// Difficulty 2 has no case of its own and reaches the easy list through the default, which is why
// 3 is spelled out here and not in the layout selectors.
std::vector<engine::Ref<PlayerSpawnPoint>>& LevelManager::extractionSpawnsFor(int32_t difficulty) {
    switch (difficulty) {
        case 1:
            return extractionVESpawns;
        case 3:
            return extractionMSpawns;
        case 4:
            return extractionHSpawns;
        case 5:
            return extractionVHSpawns;
        default:
            return extractionESpawns;
    }
}

// The minimum comes first in the pair, although the fields are declared maximum first. With the
// default values difficulty 3 gives {2, 3}. The order of the two numbers is not checked here.
std::pair<int32_t, int32_t> LevelManager::bombWaveRange(int32_t difficulty) const {
    switch (difficulty) {
        case 1:
            return {vryEsyMinBmbEnmySpwns, vryEsyMaxBmbEnmySpwns};
        case 2:
            return {easyMinBmbEnmySpwns, easyMaxBmbEnmySpwns};
        case 3:
            return {medMinBmbEnmySpwns, medMaxBmbEnmySpwns};
        case 4:
            return {hardMinBmbEnmySpwns, hardMaxBmbEnmySpwns};
        case 5:
            return {vryHrdMinBmbEnmySpwns, vryHrdMaxBmbEnmySpwns};
        default:
            return {1, 1};
    }
}

// Difficulty 3 and any value outside 1..5 share the medium limit, 40 by default.
float LevelManager::bombTimeLimit(int32_t difficulty) const {
    switch (difficulty) {
        case 1:
            return vryEasyBombTimeLimit;
        case 2:
            return easyBombTimeLimit;
        case 4:
            return hardBombTimeLimit;
        case 5:
            return vryHardBombTimeLimit;
        default:
            return medBombTimeLimit;
    }
}

float LevelManager::percForBombWave2(int32_t difficulty) const {
    switch (difficulty) {
        case 1:
            return vryEsyPercForBombWave2;
        case 2:
            return easyPercForBombWave2;
        case 4:
            return hardPercForBombWave2;
        case 5:
            return vryHrdPercForBombWave2;
        default:
            return medPercForBombWave2;
    }
}

// The lower and upper x bounds of the level, measured half a width either way from the zone's
// centre: a centre at x 10 and a width of 8 give 6 and 14. `wholeZone` takes precedence over
// `room`. With neither, the result is {0, 0}, a range of no width that callers have to tell apart
// from a real one.
engine::Vector2 LevelManager::GetClampX() const {
    const Zone* z = wholeZone ? wholeZone.get() : static_cast<const Zone*>(room.get());
    if (!z) return {0, 0};
    return {z->centerPosition.x - 0.5f * float(z->gridWidth),
            z->centerPosition.x + 0.5f * float(z->gridWidth)};
}

// Same choice of zone as `GetClampX`, but `gridHeight` is the extent along z.
engine::Vector2 LevelManager::GetClampZ() const {
    const Zone* z = wholeZone ? wholeZone.get() : static_cast<const Zone*>(room.get());
    if (!z) return {0, 0};
    return {z->centerPosition.z - 0.5f * float(z->gridHeight),
            z->centerPosition.z + 0.5f * float(z->gridHeight)};
}

namespace {
// All five values must have the same type, since `T` is deduced from each of them. An empty result
// lets the caller tell "no such difficulty" from a stored 0.
template <class T>
std::optional<T> pickByDifficulty(int32_t difficulty, T veryEasy, T easy, T medium, T hard, T veryHard) {
    switch (difficulty) {
        case 1:
            return veryEasy;
        case 2:
            return easy;
        case 3:
            return medium;
        case 4:
            return hard;
        case 5:
            return veryHard;
        default:
            return std::nullopt;
    }
}
}  // namespace

std::optional<float> LevelManager::optimalTimeFor(int32_t difficulty) const {
    return pickByDifficulty(difficulty, veryEasyOptimalTime, easyOptimalTime, mediumOptimalTime,
                            hardOptimalTime, veryHardOptimalTime);
}

std::optional<int32_t> LevelManager::silverFor(int32_t difficulty) const {
    return pickByDifficulty(difficulty, veryEasySilver, easySilver, mediumSilver, hardSilver, veryHardSilver);
}

std::optional<int32_t> LevelManager::xpFor(int32_t difficulty) const {
    return pickByDifficulty(difficulty, veryEasyXP, easyXP, mediumXP, hardXP, veryHardXP);
}

// Hands out a copy of the list, so changing it leaves the level untouched. It is empty until
// `resolve` has run.
std::vector<engine::Ref<MissionEvent>> LevelManager::eventsFor(int32_t difficulty) const {
    switch (difficulty) {
        case 1:
            return eventsVeryEasy;
        case 2:
            return eventsEasy;
        case 3:
            return eventsMedium;
        case 4:
            return eventsHard;
        case 5:
            return eventsVeryHard;
        default:
            return {};
    }
}

// Needs `resolve` to have run, because the first spawn point of a door decides the side it is seen
// from. Points that are already set are kept, so a second call changes nothing for doors that have
// both.
void LevelManager::placeDoorViews() {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return;
    const engine::Vector3 first = manager->grid().firstCellPosition;
    // A cell counts as closed when it cannot be passed or is itself a door. A position without a
    // cell counts as not closed.
    auto closed = [manager](int32_t x, int32_t z) {
        GridCell* c = manager->getCell(x, z);
        return c && (!c->passable() || c->isDoor());
    };
    for (GameManager::InsertionPoint& door : insertionPoints) {
        if (door.doorIconDrawPoint && door.cameraPoint) continue;
        GridCell* cell = door.DoorGridCell();
        if (!cell) {
            engine::Log::Warning("insertion point \"" + door.name +
                                 "\" has its door off the grid; no door view");
            continue;
        }
        // Starts at the door's own cell, which is what `Make` receives as the slot when there is
        // no usable spawn point.
        int32_t slotX = cell->xCoordinate, slotZ = cell->zCoordinate;
        if (!door.spawnPoints.empty() && door.spawnPoints.front()) {
            const engine::Vector3 p = door.spawnPoints.front()->gameObject()->transform().position();
            // World position to cell index, with cells one unit apart: a first cell at x -20 and a
            // slot at -17.1 give 2.9, rounded to cell 3.
            slotX = engine::Mathf::RoundToInt(p.x - first.x);
            slotZ = engine::Mathf::RoundToInt(p.z - first.z);
        } else {
            engine::Log::Warning("insertion point \"" + door.name +
                                 "\" has no stack slot; its door is seen from -z");
        }
        const DoorViewPoints v = DoorViewPoints::Make(cell->xCoordinate, cell->zCoordinate, slotX, slotZ,
                                                      cell->position(), closed);
        // Each point is filled on its own, so a door that has just one of them keeps it and gains
        // the other.
        if (!door.doorIconDrawPoint) door.doorIconDrawPoint = v.iconDrawPoint;
        if (!door.cameraPoint) door.cameraPoint = v.camera;
    }
}
