/*
 * Turns the pointer's last position into world points, and world points into window pixels,
 * through the battle view's pointer camera. The ray cast in hit() also serves groundHit(), which
 * keeps just the point, and cellToScreen() builds a world point from the grid and hands it to
 * toScreen(). Questions about the camera and claims on it are passed to BattleView. No state is
 * kept here, so a missing camera shows up as an empty result at the call that needed it.
 */
#include "planning/PlanningPointer.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "grid/DrawnPath.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "shell/VykInput.h"

std::optional<engine::RaycastHit> PlanningPointer::hit(int32_t layerMask) {
    engine::Camera* cam = BattleView::Get().pointerCamera();
    if (!cam) return std::nullopt;
    engine::RaycastHit found;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(VykInput::lastPosition), DrawnPath::pointerRayLength,
                                  layerMask, found))
        return std::nullopt;
    return found;
}

std::optional<engine::Vector3> PlanningPointer::groundHit() {
    std::optional<engine::RaycastHit> found = hit(DrawnPath::onlyPassableGrid);
    if (!found) return std::nullopt;
    return found->point;
}

std::optional<engine::Vector3> PlanningPointer::toScreen(engine::Vector3 world) {
    engine::Camera* cam = BattleView::Get().pointerCamera();
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(world);
}

std::optional<engine::Vector2> PlanningPointer::cellToScreen(engine::Vector2 cell) {
    GridManager* manager = GridManager::gridManager.get();
    if (!manager || !manager->hasGrid()) return std::nullopt;
    const GridManager::Grid& grid = manager->grid();
    // The second cell coordinate runs along world z, and the height is that of the first cell for
    // the whole grid. With firstCellPosition.x 10 and cellSize 2, a cell.x of 3.5 gives world x
    // 17.
    const engine::Vector3 world{grid.firstCellPosition.x + grid.cellSize * cell.x, grid.firstCellPosition.y,
                                grid.firstCellPosition.z + grid.cellSize * cell.y};
    std::optional<engine::Vector3> at = toScreen(world);
    // Behind the camera (z at or below 0) or outside the window, no player could tap it.
    if (!at || !(at->z > 0) || at->x < 0 || at->y < 0 || at->x >= float(engine::Screen::width()) ||
        at->y >= float(engine::Screen::height()))
        return std::nullopt;
    return engine::Vector2{at->x, at->y};
}

float PlanningPointer::cameraYaw() {
    return BattleView::Get().cameraYaw();
}

bool PlanningPointer::cameraMoving() {
    return BattleView::Get().cameraMoving();
}

bool PlanningPointer::cameraSwitchedOff() {
    // Over a widget this answers false even when the camera is switched off, so a caller can't
    // read it as the plain camera state.
    return BattleView::Get().cameraSwitchedOff() && !pointerOverUi();
}

void PlanningPointer::claim(bool claimed) {
    BattleView::Get().claimCameraMovement(claimed);
}

bool PlanningPointer::claimed() {
    return BattleView::Get().cameraMovementClaimed();
}

void PlanningPointer::allowCameraMovement(bool allowed) {
    BattleView::Get().allowCameraMovement(allowed);
}

bool PlanningPointer::pointerOverUi() {
    return engine::Input::IsPointerOverUi();
}
