/*
 * Copies the field of view in LateUpdate; if either camera is missing, nothing changes.
 */
#include "presentation/cameras/CamFOV.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

void CamFOV::LateUpdate() {
    engine::Camera* own = gameObject()->GetComponent<engine::Camera>();
    if (own && ParentCamera) own->fieldOfView = ParentCamera->fieldOfView;
}
