#include "presentation/level/LevelDoor.h"

#include "ai/EnemyCharacter.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "planning/WorldDoor.h"
#include "presentation/level/LevelMeshes.h"

namespace {
constexpr float kLeafHeight = 1.5f;  // a wall's height
constexpr float kLeafThickness = 0.12f;
constexpr float kSwingDegrees = 75.0f;

bool isShut(GridCell::doorState s) {
    return s == GridCell::doorState::Locked || s == GridCell::doorState::Closed ||
           s == GridCell::doorState::Wedged;
}

bool blocks(const GridCell* c) { return c && (c->isDoor() || LevelMeshes::IsWall(*c)); }
}  // namespace

const char* LevelDoor::MaterialFor(GridCell::doorState state) {
    switch (state) {
        case GridCell::doorState::Locked:
            return "Level/DoorLocked";
        case GridCell::doorState::Wedged:
            return "Level/DoorWedged";
        default:
            return "Level/Door";
    }
}

GridCell::doorState LevelDoor::ShownState() const {
    if (!cell) return GridCell::doorState::Closed;
    if (const WorldDoor* door = cell->worldDoor.get()) return door->shownState;
    return followedOnce_ ? cellShown_ : cell->myDoorState;
}

bool LevelDoor::characterWithinReach() const {
    const GameManager* battle = GameManager::m.get();
    if (!battle || !cell) return false;
    const engine::Vector3 door = cell->position();
    auto near = [&](const Character* c) {
        if (!c) return false;
        const engine::Vector3 at = c->transform().position();
        const float dx = at.x - door.x, dz = at.z - door.z;
        return dx * dx + dz * dz <= kReach * kReach;
    };
    for (const engine::Ref<PlayerCharacter>& pc : battle->playerCharacters)
        if (near(pc.get())) return true;
    for (const engine::Ref<EnemyCharacter>& e : battle->enemyCharacters)
        if (near(e.get())) return true;
    return false;
}

void LevelDoor::followCell() {
    const GameManager* battle = GameManager::m.get();
    const bool inPlayback = battle && (battle->state == GameManager::GameState::TurnPlayback ||
                                       battle->state == GameManager::GameState::ZedezuingCutscene);
    if (!followedOnce_) {
        cellShown_ = turnStart_ = cell->myDoorState;
        followedOnce_ = true;
    }
    if (inPlayback && !wasInPlayback_) {
        // A fresh turn starts from what planning showed; a replay from that turn's first state again.
        if (battle->doingInstantReplay)
            cellShown_ = turnStart_;
        else
            turnStart_ = cellShown_;
    }
    wasInPlayback_ = inPlayback;
    if (!inPlayback || (cellShown_ != cell->myDoorState && characterWithinReach())) cellShown_ = cell->myDoorState;
}

bool LevelDoor::ShownSecondary() const {
    const WorldDoor* door = cell ? cell->worldDoor.get() : nullptr;
    return door && door->shownSecondary;
}

LevelDoor* LevelDoor::Create(GridCell& cell, engine::Object* parent) {
    GridManager* grids = GridManager::current();
    STACKUP_ASSERT(grids && grids->hasGrid(), "a door is drawn without a grid");
    const GridManager::Grid& grid = grids->grid();
    engine::Object* holder = engine::Object::Create(
        "Door (" + std::to_string(cell.xCoordinate) + "," + std::to_string(cell.zCoordinate) + ")", parent);
    auto* door = holder->AddComponent<LevelDoor>();
    door->cell = &cell;
    door->alongX = blocks(cell.leftCell()) || blocks(cell.rightCell()) ||
                   !(blocks(cell.upCell()) || blocks(cell.downCell()));
    // The holder stands on the hinge at the doorway's low edge, turned so its +x runs along the doorway.
    engine::Vector3 hinge = LevelMeshes::CellCentre(grid, cell.xCoordinate, cell.zCoordinate);
    const float half = grid.cellSize * 0.5f;
    if (door->alongX)
        hinge.x -= half;
    else
        hinge.z -= half;
    holder->transform().setPosition(hinge);
    holder->transform().setEulerAngles({0, door->alongX ? 0.0f : -90.0f, 0});

    engine::Object* leaf = engine::Object::Create("Leaf", holder);
    engine::Object* box = engine::Primitives::Create(engine::PrimitiveType::Cube, "LeafBox", leaf);
    box->transform().setLocalPosition({half, kLeafHeight * 0.5f, 0});
    box->transform().setLocalScale({grid.cellSize, kLeafHeight, kLeafThickness});
    door->leaf = leaf;
    door->leafRenderer = box->GetComponent<engine::MeshRenderer>();
    door->Refresh();
    return door;
}

void LevelDoor::Refresh() {
    if (cell && !cell->worldDoor) followCell();
    const GridCell::doorState state = ShownState();
    const bool secondary = ShownSecondary();
    if (appliedOnce_ && state == applied_ && secondary == appliedSecondary_) return;
    appliedOnce_ = true;
    applied_ = state;
    appliedSecondary_ = secondary;
    if (engine::Object* l = leaf.get()) {
        const float swing = isShut(state) ? 0.0f : (secondary ? kSwingDegrees : -kSwingDegrees);
        l->transform().setLocalEulerAngles({0, swing, 0});
    }
    if (engine::MeshRenderer* r = leafRenderer.get()) {
        r->setEnabled(state != GridCell::doorState::Broken);
        r->setSharedMaterial(engine::Materials::Load(MaterialFor(state)));
    }
}
