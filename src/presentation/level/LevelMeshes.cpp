/*
 * Turns grid cells into combined meshes, flat quads for the floor and boxes for walls and cover.
 * Floor and Boxes both walk the grid through forEachCell, place one primitive per taken cell
 * around CellCentre, and join them into one new mesh. Nothing is kept between calls, and the grid
 * is only read.
 */
#include "presentation/level/LevelMeshes.h"

#include <algorithm>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {
// The quad faces -z; turned a quarter about x it faces up.
const engine::Quaternion kFaceUp = engine::Quaternion::Euler(90, 0, 0);

// The range is cut to the grid, so callers may pass squares that overhang it. An absent cell
// array, a null cell or an empty range leads to no visit.
template <class Visit>
void forEachCell(const GridManager::Grid& grid, const LevelMeshes::CellFilter& take,
                 const LevelMeshes::CellRange& range, Visit visit) {
    if (!grid.cells) return;
    for (int32_t z = std::max(0, range.z0); z < std::min(grid.cellsLong, range.z1); ++z)
        for (int32_t x = std::max(0, range.x0); x < std::min(grid.cellsWide, range.x1); ++x)
            if (const GridCell* cell = grid.get(x, z); cell && take(*cell)) visit(*cell, x, z);
}
}  // namespace

engine::Vector3 LevelMeshes::CellCentre(const GridManager::Grid& grid, int32_t x, int32_t z) {
    return {grid.firstCellPosition.x + float(x) * grid.cellSize, FloorTop(grid),
            grid.firstCellPosition.z + float(z) * grid.cellSize};
}

std::shared_ptr<engine::Mesh> LevelMeshes::Floor(const GridManager::Grid& grid, const CellFilter& take,
                                                 CellRange range) {
    std::vector<engine::CombineInstance> parts;
    std::vector<engine::Color> shades;
    const std::shared_ptr<engine::Mesh> quad = engine::Primitives::Quad();
    const engine::Vector3 size{grid.cellSize, grid.cellSize, 1};
    forEachCell(grid, take, range, [&](const GridCell&, int32_t x, int32_t z) {
        parts.push_back({quad, 0, engine::Matrix4x4::TRS(CellCentre(grid, x, z), kFaceUp, size)});
        // Parity uses grid coordinates, not the place within the range, so squares built apart
        // agree: (0,0) is light, (1,0) dark, (1,1) light.
        const float shade = (x + z) % 2 == 0 ? 1.0f : kCheckerShade;
        // One colour per vertex, pushed in the order of parts, so the list lines up with the
        // combined vertices.
        for (int v = 0; v < quad->vertexCount(); ++v) shades.push_back({shade, shade, shade, 1});
    });
    auto mesh = std::make_shared<engine::Mesh>("LevelFloor");
    mesh->CombineMeshes(parts);
    mesh->setColors(std::move(shades));
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelMeshes::Boxes(const GridManager::Grid& grid, const CellFilter& take,
                                                 const char* name, CellRange range) {
    std::vector<engine::CombineInstance> parts;
    const std::shared_ptr<engine::Mesh> cube = engine::Primitives::Cube();
    forEachCell(grid, take, range, [&](const GridCell& cell, int32_t x, int32_t z) {
        engine::Vector3 centre = CellCentre(grid, x, z);
        // Raised by half its height to stand on the floor: a cell 1.5 high on floor 0 has its
        // centre at 0.75 and spans 0 to 1.5.
        centre.y += cell.height * 0.5f;
        parts.push_back({cube, 0,
                         engine::Matrix4x4::TRS(centre, engine::Quaternion::identity(),
                                                {grid.cellSize, cell.height, grid.cellSize})});
    });
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->CombineMeshes(parts);
    return mesh;
}
