/*
 * Builds the drawn leaf of a door cell and keeps it in step with the state shown to the player.
 * Create works out which way the doorway runs, puts a holder on its hinge edge, hangs a box from
 * it and calls Refresh for the first pose. From then on LateUpdate calls Refresh, which touches
 * the scene only when the shown state has changed. The cell is held by plain pointer, so it must
 * outlive the door.
 */
#include "presentation/level/LevelDoor.h"

#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "grid/GridManager.h"
#include "planning/WorldDoor.h"
#include "presentation/level/LevelMeshes.h"

namespace {
constexpr float kLeafHeight = 1.5f;  // a wall's height
constexpr float kLeafThickness = 0.12f;
constexpr float kSwingDegrees = 75.0f;

// Broken does not count as shut: its leaf gets an open swing, which stays unseen because Refresh
// turns the renderer off.
bool isShut(GridCell::doorState s) {
    return s == GridCell::doorState::Locked || s == GridCell::doorState::Closed ||
           s == GridCell::doorState::Wedged;
}

// A null neighbour does not block; another door counts like a wall, so doors side by side line up.
bool blocks(const GridCell* c) {
    return c && (c->isDoor() || LevelMeshes::IsWall(*c));
}
}  // namespace

// These names must be among those LevelView::RegisterMaterials adds.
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
    return cell->myDoorState;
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
    // Neighbours in x win when both axes have walls, and a door with no blocking neighbour also
    // counts as along x.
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
    // Shifted half a cell from the leaf's origin, so that turning the leaf swings the box about
    // its edge and not its middle: with cell size 1 it spans x 0 to 1.
    box->transform().setLocalPosition({half, kLeafHeight * 0.5f, 0});
    box->transform().setLocalScale({grid.cellSize, kLeafHeight, kLeafThickness});
    door->leaf = leaf;
    door->leafRenderer = box->GetComponent<engine::MeshRenderer>();
    door->Refresh();
    return door;
}

void LevelDoor::Refresh() {
    const GridCell::doorState state = ShownState();
    const bool secondary = ShownSecondary();
    // appliedOnce_ forces the first pass: a new door's stored values are Closed and false, so a
    // closed door would otherwise match them and never get its material.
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
