/*
 * Lays a flat mesh over the manager's grid and colours it corner by corner as cells are revealed,
 * hidden or highlighted. Colours are written to cols first, and LateUpdate copies them to the mesh
 * and raises its version when the frame's flag is set. resetMesh has to run once a grid exists,
 * since width and length are zero until then and setVertex drops every write.
 */
#include "grid/FogOfWar.h"

#include "engine/core/Object.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"

void FogOfWar::LateUpdate() {
    if (changedColorsThisFrame) {
        myMesh.colors = cols;
        ++myMesh.version;
    }
    changedColorsThisFrame = false;
}

void FogOfWar::resetMesh() {
    GridManager* manager = gridMan.get();
    if (!manager || !manager->hasGrid()) return;
    const GridManager::Grid& grid = manager->grid();
    width = grid.cellsWide + 1;
    length = grid.cellsLong + 1;
    transform().setPosition(grid.firstCellPosition);
    const float size = grid.cellSize;
    const float y = transform().position().y;

    myMesh.Clear();
    for (int32_t r = 0; r < length; ++r)
        for (int32_t c = 0; c < width; ++c) {
            // Shifted back by half a cell, so that corner (c, r) is the low x, low z corner of
            // cell (c, r).
            engine::Vector3 v{size * float(c) - size / 2, y, size * float(r) - size / 2};
            myMesh.vertices.push_back(v);
            myMesh.uv.push_back({v.x, v.z});
        }
    for (int32_t r = 1; r < length; ++r)
        for (int32_t c = 0; c <= width - 2; ++c) {
            // With width 4, c 1 and r 1 give b 1 and above 5, hence triangles 1-5-6 and 1-6-2.
            int32_t b = c + (r - 1) * width;
            int32_t above = c + r * width;
            myMesh.triangles.insert(myMesh.triangles.end(), {b, above, above + 1, b, above + 1, b + 1});
        }
    cols.assign(myMesh.vertices.size(), unseenColor);
    myMesh.colors = cols;
    myMesh.material = fogMat;
    ShowMesh();
}

void FogOfWar::Start() {
    ShowMesh();
}

void FogOfWar::ShowMesh() {
    BattleView::Get().followMesh(*gameObject(), myMesh, *this);
}

void FogOfWar::setVertex(int32_t c, int32_t r, engine::Color col) {
    // Callers pass cells of the grid; a corner off the mesh is ignored rather than written out of range.
    if (c < 0 || r < 0 || c >= width || r >= length) return;
    cols[size_t(c + r * width)] = col;
}

void FogOfWar::setCorners(int32_t x, int32_t z, engine::Color col) {
    setVertex(x, z, col);
    setVertex(x + 1, z, col);
    setVertex(x, z + 1, col);
    setVertex(x + 1, z + 1, col);
    changedColorsThisFrame = true;
}

void FogOfWar::reveal(int32_t x, int32_t z) {
    setCorners(x, z, visibleColor);
}

void FogOfWar::highlightCell(int32_t x, int32_t z, engine::Color col) {
    setCorners(x, z, col);
}

// A corner goes dark only if neither edge neighbour sharing it is visible. With only the right
// neighbour visible, the two corners at x + 1 keep their colour and the two at x darken. A missing
// cell counts as not visible.
void FogOfWar::hide(int32_t x, int32_t z) {
    GridManager* manager = gridMan.get();
    auto visible = [&](int32_t cx, int32_t cz) {
        GridCell* cell = manager ? manager->getCell(cx, cz) : nullptr;
        return cell && cell->isVisible();
    };
    bool left = visible(x - 1, z), right = visible(x + 1, z), up = visible(x, z + 1),
         down = visible(x, z - 1);
    if (!left && !down) setVertex(x, z, notVisibleColor);
    if (!left && !up) setVertex(x, z + 1, notVisibleColor);
    if (!right && !down) setVertex(x + 1, z, notVisibleColor);
    if (!right && !up) setVertex(x + 1, z + 1, notVisibleColor);
    changedColorsThisFrame = true;
}
