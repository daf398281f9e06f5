/*
 * Ties a level marker to its grid cell and keeps its derived hints up to date for the level tools.
 * snapToGrid reads the facing, moves the marker and recounts the cover around it. DrawGizmos
 * begins with that pass, so merely drawing a marker can change its position and stored fields.
 */
#include "ai/TacticalPosition.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"

GridCell* TacticalPosition::cell() const {
    GridManager* grid = GridManager::current();
    if (!grid || !gameObject()) return nullptr;
    return grid->closestCell(gameObject()->transform().position());
}

void TacticalPosition::toggleVisual() {
    if (visual)
        turnOffVisual();
    else
        turnOnVisual();
}

void TacticalPosition::turnOnVisual() {
    // A marker already showing its visual keeps it, so repeated calls do not stack up objects.
    if (visual || !gameObject()) return;
    engine::Object* shown = engine::Object::Instantiate("TacPosVisual", gameObject());
    if (!shown) return;
    shown->transform().setLocalRotation(engine::Quaternion::identity());
    shown->transform().setLocalPosition(engine::Vector3(0, 0.5f, 0));
    visual = shown;
}

void TacticalPosition::turnOffVisual() {
    if (engine::Object* shown = visual.get()) engine::Object::Destroy(shown);
    visual = {};
}

// Whole turns are added or removed until the value fits: -90 becomes 270, 725 becomes 5, and 360
// itself becomes 0.
float TacticalPosition::facingFromRotation(float degrees) {
    while (degrees < 0) degrees += 360;
    while (degrees >= 360) degrees -= 360;
    return degrees;
}

int32_t TacticalPosition::countAdjacentHalfCover(const GridCell& cell) {
    GridManager* grid = GridManager::current();
    if (!grid) return 0;
    int32_t count = 0;
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dz = -1; dz <= 1; ++dz) {
            // The marker's own cell is not its neighbour, which leaves 8 candidates.
            if (dx == 0 && dz == 0) continue;
            const GridCell* n = grid->getCell(cell.xCoordinate + dx, cell.zCoordinate + dz);
            if (n && n->isHalfCover()) ++count;
        }
    return count;
}

void TacticalPosition::snapToGrid() {
    engine::Object* object = gameObject();
    if (!object) return;
    engine::Transform& t = object->transform();
    // Local yaw, so the rotation of a parent object does not enter the facing.
    directionToFace = facingFromRotation(t.localEulerAngles().y);
    const engine::Vector3 p = t.position();
    // Cells are centred on whole coordinates: x 3.4 and z 7.8 go to 3 and 8.
    t.setPosition(
        engine::Vector3(float(engine::Mathf::RoundToInt(p.x)), -0.5f, float(engine::Mathf::RoundToInt(p.z))));
    // Looked up after the move, so the count belongs to the snapped cell. Without a cell the
    // earlier count stays.
    if (GridCell* c = cell()) numAdjacentCover = countAdjacentHalfCover(*c);
}

std::vector<GridDebugLine> TacticalPosition::DrawGizmos() {
    snapToGrid();
    std::vector<GridDebugLine> lines;
    if (!gameObject()) return lines;
    const engine::Vector3 p = gameObject()->transform().position();
    const float rad = directionToFace * 0.017453292f;
    const engine::Vector3 from(p.x, 1, p.z);
    const engine::Color blue(0, 0, 1, 1);
    // Facing 0 points along +z and 90 along +x, hence the sine for x and the cosine for z.
    lines.push_back({from, from + engine::Vector3(std::sin(rad), 0, std::cos(rad)), blue});
    const float y = -0.5f;
    // Corners half a cell from the centre, in order around it, so the four lines below close the
    // outline.
    const engine::Vector3 a(p.x - 0.5f, y, p.z - 0.5f), b(p.x + 0.5f, y, p.z - 0.5f),
        c(p.x + 0.5f, y, p.z + 0.5f), d(p.x - 0.5f, y, p.z + 0.5f);
    const engine::Color white = engine::Color::white();
    lines.push_back({a, b, white});
    lines.push_back({b, c, white});
    lines.push_back({c, d, white});
    lines.push_back({d, a, white});
    return lines;
}
