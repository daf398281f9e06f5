/*
 * Runs a wall's opening as a timed event inside the simulation, recording what playback must show.
 * Starting it fixes the model's start position, the cells to open and the enemies to reveal; each
 * tick then moves the model, and past the halfway point the cells are opened once. The simulation
 * changes its own state directly, while movement and hiding also go out as recorded events. A
 * separate pair of methods saves and puts back the look of the objects at the start of a turn, and
 * names are turned into object references by resolve, which has to run before the event can affect
 * any of them.
 */
#include "mission/RollUpWallMissionEvent.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ai/EnemyCharacter.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/LevelManager.h"
#include "mission/RecEventHideObject.h"
#include "mission/RecEventMoveTransform.h"
#include "mission/Zone.h"

void RollUpWallMissionEvent::eventStarted(GameManager& battle) {
    isRunning = true;
    // World position, because the ticks set the model's world position; the turn-start copy below
    // uses the local one.
    if (movingObject) initialPosition = movingObject->transform().position();
    timeLeftToRollUp = timeToFinishRollingUp;
    setCellsToChange();
    const std::vector<PlayerCharacter*> seen = soldiersInTriggerZones(battle);
    for (const engine::Ref<EnemyCharacter>& ref : battle.enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e || e->isDead()) continue;
        // With no alert zones none_of is true for everybody, so no enemy is alerted or revealed.
        if (std::none_of(zonesToAlertEnemies.begin(), zonesToAlertEnemies.end(),
                         [&](const engine::Ref<Zone>& z) { return z && z->IsCharacterInZone(*e); }))
            continue;
        // Kept for makeCellsPassable, which shows these enemies later; one that walks out of the
        // zone meanwhile is still revealed.
        enemiesToReveal.emplace_back(e);
        e->becomeAlerted();
        for (PlayerCharacter* pc : seen) e->knowledge.seeSoldier(*pc, gainsFullKnowledge);
    }
}

void RollUpWallMissionEvent::setCellsToChange() {
    // The corners may come in any order. Corners (5, 2) and (3, 4) become x 3 to 5 and z 2 to 4,
    // which covers columns 3 and 4 and rows 2 and 3. Equal values on one axis cover no cell.
    if (wallX > wallX2) std::swap(wallX, wallX2);
    if (wallZ > wallZ2) std::swap(wallZ, wallZ2);
    cellsToChange.clear();
    GridManager* manager = GridManager::current();
    if (!manager) return;
    for (int32_t x = wallX; x < wallX2; ++x)
        for (int32_t z = wallZ; z < wallZ2; ++z)
            if (GridCell* cell = manager->getCell(x, z)) cellsToChange.push_back(cell);
}

void RollUpWallMissionEvent::eventRunningFrameTick(GameManager& battle) {
    timeLeftToRollUp -= GameRecording::recordingDeltaTime;
    if (timeLeftToRollUp <= 0) {
        eventEnded();
        return;
    }
    // The share of time still left, running from 1 down towards 0.
    const float f = timeToFinishRollingUp > 0 ? timeLeftToRollUp / timeToFinishRollingUp : 0.0f;
    if (movingObject) {
        // Measured back from the end: rising from 0 to 4 over 2 seconds, with 0.5 seconds left, f
        // is 0.25 and the height 3.
        const engine::Vector3 at = finalPosition - (finalPosition - initialPosition) * f;
        GameRecording::AddEvent(std::make_unique<RecEventMoveTransform>(movingObject->transform(), at));
        movingObject->transform().setPosition(at);
    }
    // The simulation leaves the objects as they are, so a risen object is recorded again every tick.
    for (const engine::Ref<engine::Object>& o : objectsToHide)
        if (o && o->activeSelf() && o->transform().position().y > yToHideAt)
            GameRecording::AddEvent(std::make_unique<RecEventHideObject>(*o));
    // The flag keeps the opening to one tick, since f stays below one half from here on.
    if (f < 0.5f && !madePassable) makeCellsPassable(battle);
}

void RollUpWallMissionEvent::makeCellsPassable(GameManager& battle) {
    if (!objectsToHideAtReveal.empty() && battle.levelManager) {
        auto& shoulder = battle.levelManager->overShoulderObjects;
        // The list is optional and is made at its first use.
        if (!shoulder) shoulder.emplace();
        for (const engine::Ref<engine::Object>& o : objectsToHideAtReveal) shoulder->push_back(o);
    }
    madePassable = true;
    for (GridCell* cell : cellsToChange) {
        // Height and passability are separate properties of the cell, and both have to change for
        // it to become open floor.
        cell->setHeightValue(0);
        cell->setPassableFlag(true);
        if (cell->gridCellWorld) engine::Object::Destroy(cell->gridCellWorld->gameObject());
        // The reference is dropped together with the object it named, so the cell no longer points
        // at it.
        cell->gridCellWorld.reset();
    }
    for (const engine::Ref<EnemyCharacter>& ref : enemiesToReveal) {
        EnemyCharacter* e = ref.get();
        // An enemy may have been destroyed between the start of the event and the reveal.
        if (!e) continue;
        e->showMe();
        e->assignPursuitAI();
    }
    for (const engine::Ref<engine::Object>& o : objectsToHideAtReveal)
        if (o) GameRecording::AddEvent(std::make_unique<RecEventHideObject>(*o));
}

void RollUpWallMissionEvent::recordTurnStartState() {
    if (movingObject) objectPos = movingObject->transform().localPosition();
    objectActive.clear();
    // A missing object is stored as inactive, so that entries keep the index of their object.
    for (const engine::Ref<engine::Object>& o : objectsToHide) objectActive.push_back(o && o->activeSelf());
    objectActiveAtReveal.clear();
    for (const engine::Ref<engine::Object>& o : objectsToHideAtReveal)
        objectActiveAtReveal.push_back(o && o->activeSelf());
}

// Puts back only the look: the cells, the timer and madePassable stay as the simulation left them.
void RollUpWallMissionEvent::restoreTurnStartState() {
    if (movingObject) movingObject->transform().setLocalPosition(objectPos);
    // Bounded by both lists, so a restore before any turn start was recorded changes no object's
    // activeness.
    for (size_t i = 0; i < objectsToHide.size() && i < objectActive.size(); ++i)
        if (objectsToHide[i]) objectsToHide[i]->SetActive(objectActive[i]);
    for (size_t i = 0; i < objectsToHideAtReveal.size() && i < objectActiveAtReveal.size(); ++i)
        if (objectsToHideAtReveal[i]) objectsToHideAtReveal[i]->SetActive(objectActiveAtReveal[i]);
}

namespace {
// Names that aren't found are skipped with a warning, so the result can be shorter than the list
// of names and its indices need not match.
std::vector<engine::Ref<engine::Object>> resolveObjects(const engine::Object& root,
                                                        const std::vector<std::string>& names,
                                                        const char* field) {
    std::vector<engine::Ref<engine::Object>> out;
    for (const std::string& name : names) {
        if (engine::Object* o = root.FindDescendant(name))
            out.emplace_back(o);
        else
            engine::Log::Warning(std::string("roll-up wall: ") + field + " \"" + name +
                                 "\" names no object; left out");
    }
    return out;
}
}  // namespace

void RollUpWallMissionEvent::resolve(const engine::Object& root) {
    MissionEvent::resolve(root);
    zonesToAlertEnemies = resolveZones(root, zonesToAlertEnemiesNames, "zonesToAlertEnemies");
    objectsToHide = resolveObjects(root, objectsToHideNames, "objectsToHide");
    objectsToHideAtReveal = resolveObjects(root, objectsToHideAtRevealNames, "objectsToHideAtReveal");
    if (!movingObjectName.empty()) {
        std::vector<engine::Ref<engine::Object>> one =
            resolveObjects(root, {movingObjectName}, "movingObject");
        // An unknown name leaves movingObject as it was; the event can still run, only without a
        // model to move.
        if (!one.empty()) movingObject = one.front();
    }
}
