/*
 * On start, finds the object's camera and sets a target ratio of 16:9.
 */
#include "presentation/cameras/LockCameraAspectRatio.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

void LockCameraAspectRatio::Start() {
    thisCam = gameObject()->GetComponent<engine::Camera>();
    targetaspect = 16.0f / 9.0f;
    lockRatio();
}
