// Editor painting of a cell: its values and, when it has an object, that object's material, height and scale.
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"

namespace {
// Does nothing for a cell without an object, so the callers can set the cell's values either way.
// Only the local y changes; x and z keep the cell's place.
void paint(GridCell& cell, const char* material, float localHeight, engine::Vector3 scale) {
    GridCellWorld* world = cell.gridCellWorld.get();
    if (!world) return;
    world->materialPath = material;
    engine::Transform& t = world->transform();
    engine::Vector3 p = t.localPosition();
    p.y = localHeight;
    t.setLocalPosition(p);
    t.setLocalScale(scale);
}
}  // namespace

// Passable means height 0 and absorption 1, impassable height 2 and absorption 6, the same pairs
// SetHeight uses for 0 and 2.
void GridCell::SetPassable(bool isPassable) {
    if (isPassable) {
        paint(*this, "Material/gridCell", -1, {1, 1, 1});
        setPassableFlag(true);
        setHeightValue(0);
        soundAbsorption = 1;
    } else {
        paint(*this, "Material/gridCellRed", 0, {1, 2, 1});
        setPassableFlag(false);
        setHeightValue(2);
        soundAbsorption = 6;
    }
}

// Matches 0, 1 and 2 exactly. Another height, such as 1.5, is stored but leaves the look, the
// passable flag and the absorption as they were.
void GridCell::SetHeight(float newHeight) {
    if (newHeight == 0) {
        paint(*this, "Material/gridCell", -1, {1, 1, 1});
        setPassableFlag(true);
        soundAbsorption = 1;
    } else if (newHeight == 1) {
        paint(*this, "Material/gridCellGreen", -0.5f, {1, 2, 1});
        setPassableFlag(false);
        soundAbsorption = 2;
    } else if (newHeight == 2) {
        paint(*this, "Material/gridCellRed", 0, {1, 2, 1});
        setPassableFlag(false);
        soundAbsorption = 6;
    }
    setHeightValue(newHeight);
}
