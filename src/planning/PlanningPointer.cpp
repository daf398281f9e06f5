#include "planning/PlanningPointer.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "grid/DrawnPath.h"
#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"
#include "shell/VykInput.h"

namespace {
engine::Camera* renderCamera() {
    GameCamera* cam = PlanningPointer::camera();
    return cam ? cam->gameObject()->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

GameCamera* PlanningPointer::camera() {
    GameManager* battle = GameManager::m.get();
    return battle ? battle->gameCamera.get() : nullptr;
}

std::optional<engine::RaycastHit> PlanningPointer::hit(int32_t layerMask) {
    engine::Camera* cam = renderCamera();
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
    engine::Camera* cam = renderCamera();
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(world);
}

float PlanningPointer::cameraYaw() {
    GameCamera* cam = camera();
    return cam ? cam->gameObject()->transform().eulerAngles().y : 0.0f;
}

bool PlanningPointer::cameraMoving() {
    GameCamera* cam = camera();
    return cam && cam->isCameraMoving;
}

bool PlanningPointer::cameraSwitchedOff() {
    GameCamera* cam = camera();
    return cam && !cam->enabled() && !pointerOverUi();
}

void PlanningPointer::claim(bool claimed) {
    if (GameCamera* cam = camera()) cam->movementClaimed = claimed;
}

bool PlanningPointer::claimed() {
    GameCamera* cam = camera();
    return cam && cam->movementClaimed;
}

void PlanningPointer::allowCameraMovement(bool allowed) {
    if (GameCamera* cam = camera()) cam->allowCameraMovement = allowed;
}

bool PlanningPointer::pointerOverUi() {
    return engine::Input::IsPointerOverUi();
}
