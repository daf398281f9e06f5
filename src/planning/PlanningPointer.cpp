#include "planning/PlanningPointer.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "grid/DrawnPath.h"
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

float PlanningPointer::cameraYaw() {
    return BattleView::Get().cameraYaw();
}

bool PlanningPointer::cameraMoving() {
    return BattleView::Get().cameraMoving();
}

bool PlanningPointer::cameraSwitchedOff() {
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
