/*
 * Draws the level's fixed geometry and creates its doors. Install returns a view that already
 * exists, else it registers the materials, gives the floor material its checker values and calls
 * build. build makes the whole-level parts, has buildBatches cut the same cells into squares and
 * combine them, switches the parts' renderers off and lastly adds the doors. Parts and doors look
 * their materials up by name, so registration has to come first.
 */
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
#include "engine/render/StaticBatching.h"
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
    {"Level/Floor", {0.46f, 0.47f, 0.45f, 1}},      {"Level/Wall", {0.80f, 0.78f, 0.72f, 1}},
    {"Level/Cover", {0.55f, 0.40f, 0.26f, 1}},      {"Level/LowCover", {0.36f, 0.50f, 0.62f, 1}},
    {"Level/Door", {0.42f, 0.25f, 0.14f, 1}},       {"Level/DoorLocked", {0.30f, 0.18f, 0.12f, 1}},
    {"Level/DoorWedged", {0.82f, 0.39f, 0.11f, 1}},
};

// Takes over the mesh and hangs it on a new child of `view`. The material is fetched by name and
// set as shared, so pieces of one kind can be batched together.
engine::Object* addPart(engine::Object* view, const char* name, std::shared_ptr<engine::Mesh> mesh,
                        const char* material) {
    engine::Object* part = engine::Object::Create(name, view);
    part->AddComponent<engine::MeshFilter>()->setMesh(std::move(mesh));
    part->AddComponent<engine::MeshRenderer>()->setSharedMaterial(engine::Materials::Load(material));
    return part;
}

// Squares of this many cells a side are drawn (and culled) apart: small enough that the camera's view
// skips most of a large level, large enough to keep the draw calls few.
constexpr int32_t kChunkCells = 16;
}  // namespace

// The table holds every path that addPart's callers and LevelDoor::MaterialFor use; a new kind of
// part or door state material needs a row there.
void LevelView::RegisterMaterials() {
    for (const NamedColour& m : kMaterials) {
        auto material = std::make_shared<engine::Material>("Standard");
        material->setColor(m.colour);
        engine::Materials::Add(m.path, std::move(material));
    }
}

LevelView* LevelView::Install() {
    // Looked up before the grid, so a second call neither rebuilds nor warns.
    auto existing = engine::World::FindObjectsOfType<LevelView>();
    if (!existing.empty()) return existing.front();
    GridManager* grids = GridManager::current();
    if (!grids || !grids->hasGrid()) {
        engine::Log::Warning("the level view has no grid to draw");
        return nullptr;
    }
    RegisterMaterials();
    // The drawn floor is plain rectangles; its material lays the cells' checker from the grid.
    const GridManager::Grid& grid = grids->grid();
    const std::shared_ptr<engine::Material> floor = engine::Materials::Load("Level/Floor");
    const engine::Vector3 first = LevelMeshes::CellCentre(grid, 0, 0);
    // The checker is anchored on the centre of cell (0, 0). It is set on the shared material, so
    // it also reaches the floor pieces, whose vertex colours buildBatches drops.
    floor->SetFloat(engine::Material::kCheckerX, first.x);
    floor->SetFloat(engine::Material::kCheckerZ, first.z);
    floor->SetFloat(engine::Material::kCheckerSize, grid.cellSize);
    floor->SetFloat(engine::Material::kCheckerShade, LevelMeshes::kCheckerShade);
    auto* view = engine::Object::Create(kObjectName)->AddComponent<LevelView>();
    view->build();
    return view;
}

void LevelView::build() {
    const GridManager::Grid& grid = GridManager::current()->grid();
    engine::Object* root = gameObject();
    // IsFloor also takes impassable cells lower than a wall, so cover has floor beneath it: an
    // impassable cell 1.2 high is in both the floor and the cover part.
    const engine::Object* parts[] = {
        addPart(root, kFloor, LevelMeshes::Floor(grid, LevelMeshes::IsFloor), "Level/Floor"),
        addPart(root, kWalls, LevelMeshes::Boxes(grid, LevelMeshes::IsWall, "LevelWalls"), "Level/Wall"),
        addPart(root, kCover, LevelMeshes::Boxes(grid, LevelMeshes::IsCover, "LevelCover"), "Level/Cover"),
        addPart(root, kLowCover, LevelMeshes::Boxes(grid, LevelMeshes::IsLowCover, "LevelLowCover"),
                "Level/LowCover"),
    };
    buildBatches(grid);
    // The batches draw the same surfaces, so with these left on the level would be drawn twice.
    for (const engine::Object* part : parts) part->GetComponent<engine::MeshRenderer>()->setEnabled(false);
    // Doors stay out of the batches because their leaves turn and change material during play.
    for (GridCell* cell : *grid.cells)
        if (cell && cell->isDoor()) doors.emplace_back(LevelDoor::Create(*cell, root));
}

void LevelView::buildBatches(const GridManager::Grid& grid) {
    engine::Object* holder = engine::Object::Create(kBatches, gameObject());
    struct Kind {
        LevelMeshes::CellFilter take;
        const char* material;
        bool floor;
    };
    const Kind kinds[] = {{LevelMeshes::IsFloor, "Level/Floor", true},
                          {LevelMeshes::IsWall, "Level/Wall", false},
                          {LevelMeshes::IsCover, "Level/Cover", false},
                          {LevelMeshes::IsLowCover, "Level/LowCover", false}};
    std::vector<engine::Object*> pieces;
    // Each square visits its own cells only, so the whole costs in proportion to the cells.
    for (int32_t z0 = 0; z0 < grid.cellsLong; z0 += kChunkCells)
        for (int32_t x0 = 0; x0 < grid.cellsWide; x0 += kChunkCells)
            for (const Kind& kind : kinds) {
                // The last square of a row may overhang the grid, and forEachCell cuts it: a grid
                // 40 cells wide gives squares at 0, 16 and 32, the last with 8 columns.
                const LevelMeshes::CellRange square{x0, z0, x0 + kChunkCells, z0 + kChunkCells};
                std::shared_ptr<engine::Mesh> mesh =
                    kind.floor ? LevelMeshes::Floor(grid, kind.take, square)
                               : LevelMeshes::Boxes(grid, kind.take, "LevelPiece", square);
                // One colour lets the batching join the floor's quads; the material draws the checker.
                if (kind.floor) mesh->setColors({});
                // A square without cells of this kind gets no object.
                if (mesh->vertexCount() > 0)
                    pieces.push_back(addPart(holder, "Piece", std::move(mesh), kind.material));
            }
    // The size passed is a square's side in world units, 16 for cells of size 1.
    engine::StaticBatching::Combine(*holder, float(kChunkCells) * grid.cellSize);
    // The pieces only feed Combine, so they may go after it but not before.
    for (engine::Object* piece : pieces) engine::Object::DestroyImmediate(piece);
}
