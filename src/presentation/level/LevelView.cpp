#include "presentation/level/LevelView.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "grid/GridManager.h"
#include "presentation/level/LevelDoor.h"
#include "presentation/level/LevelMeshes.h"

namespace {
struct NamedColour {
    const char* path;
    engine::Color colour;
};
// Flat, low-contrast tones: a concrete floor, pale walls, wooden cover, dark doors.
constexpr NamedColour kMaterials[] = {
    {"Level/Floor", {0.46f, 0.47f, 0.45f, 1}},       {"Level/Wall", {0.80f, 0.78f, 0.72f, 1}},
    {"Level/Cover", {0.55f, 0.40f, 0.26f, 1}},       {"Level/LowCover", {0.36f, 0.50f, 0.62f, 1}},
    {"Level/Door", {0.42f, 0.25f, 0.14f, 1}},        {"Level/DoorLocked", {0.30f, 0.18f, 0.12f, 1}},
    {"Level/DoorWedged", {0.82f, 0.39f, 0.11f, 1}},
};

void addPart(engine::Object* view, const char* name, std::shared_ptr<engine::Mesh> mesh, const char* material) {
    engine::Object* part = engine::Object::Create(name, view);
    part->AddComponent<engine::MeshFilter>()->setMesh(std::move(mesh));
    part->AddComponent<engine::MeshRenderer>()->setSharedMaterial(engine::Materials::Load(material));
}
}  // namespace

void LevelView::RegisterMaterials() {
    for (const NamedColour& m : kMaterials) {
        auto material = std::make_shared<engine::Material>("Standard");
        material->setColor(m.colour);
        engine::Materials::Add(m.path, std::move(material));
    }
}

LevelView* LevelView::Install() {
    auto existing = engine::World::FindObjectsOfType<LevelView>();
    if (!existing.empty()) return existing.front();
    GridManager* grids = GridManager::current();
    if (!grids || !grids->hasGrid()) {
        engine::Log::Warning("the level view has no grid to draw");
        return nullptr;
    }
    RegisterMaterials();
    auto* view = engine::Object::Create(kObjectName)->AddComponent<LevelView>();
    view->build();
    return view;
}

void LevelView::build() {
    const GridManager::Grid& grid = GridManager::current()->grid();
    engine::Object* root = gameObject();
    addPart(root, kFloor, LevelMeshes::Floor(grid, LevelMeshes::IsFloor), "Level/Floor");
    addPart(root, kWalls, LevelMeshes::Boxes(grid, LevelMeshes::IsWall, "LevelWalls"), "Level/Wall");
    addPart(root, kCover, LevelMeshes::Boxes(grid, LevelMeshes::IsCover, "LevelCover"), "Level/Cover");
    addPart(root, kLowCover, LevelMeshes::Boxes(grid, LevelMeshes::IsLowCover, "LevelLowCover"),
            "Level/LowCover");
    for (GridCell* cell : *grid.cells)
        if (cell && cell->isDoor()) doors.emplace_back(LevelDoor::Create(*cell, root));
}
