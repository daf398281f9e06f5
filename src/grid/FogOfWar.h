#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "grid/GridMeshData.h"

class GridManager;

// A coloured mesh over the grid with one vertex per cell corner, whose corner colours show which cells are
// visible. Colour changes are batched: they reach the mesh once, after the frame's updates.
class FogOfWar : public engine::Component {
public:
    engine::Color unseenColor;
    engine::Color notVisibleColor;
    engine::Color visibleColor;
    engine::Ref<GridManager> gridMan;
    GridMeshData myMesh;
    std::string fogMat;
    std::vector<engine::Color> cols;
    int32_t length = 0;
    int32_t width = 0;
    bool changedColorsThisFrame = false;

    void resetMesh();
    void reveal(int32_t x, int32_t z);
    void hide(int32_t x, int32_t z);
    void highlightCell(int32_t x, int32_t z, engine::Color col);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The mesh is drawn by a view on the same object, which follows every colour change.
    void ShowMesh();
    void setCorners(int32_t x, int32_t z, engine::Color col);
    void setVertex(int32_t c, int32_t r, engine::Color col);
};
