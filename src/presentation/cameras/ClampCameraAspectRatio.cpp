/*
 * Fits the camera's viewport to a clamped aspect by shrinking one side and centring the result.
 */
#include "presentation/cameras/ClampCameraAspectRatio.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void ClampCameraAspectRatio::Start() {
    thisCam = gameObject()->GetComponent<engine::Camera>();
    minAspect = minAspectV.x / minAspectV.y;
    maxAspect = maxAspectV.x / maxAspectV.y;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    targetaspect = h > 0 ? std::clamp(w / h, minAspect, maxAspect) : maxAspect;
    lockRatio();
}

void ClampCameraAspectRatio::lockRatio() {
    screenWidth = float(engine::Screen::width());
    screenHeight = float(engine::Screen::height());
    engine::Camera* cam = thisCam.get();
    if (!cam || screenHeight <= 0 || targetaspect <= 0) return;
    // s compares the screen's aspect with the target. A 1000 x 1000 screen clamps to 4:3, so s =
    // 0.75 and the picture takes 0.75 of the height, starting at 0.125.
    const float s = (screenWidth / screenHeight) / targetaspect;
    if (s < 1)
        cam->rect = {0, (1 - s) / 2, 1, s};
    else
        cam->rect = {(1 - 1 / s) / 2, 0, 1 / s, 1};
}
