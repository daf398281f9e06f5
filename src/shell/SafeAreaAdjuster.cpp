/*
 * Converts the screen's safe area from pixels into camera world units and viewport fractions. The
 * first instance to wake claims Instance and computes its corners once; SetBounds must run again
 * if the camera or screen changes.
 */
#include "shell/SafeAreaAdjuster.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

engine::Ref<SafeAreaAdjuster> SafeAreaAdjuster::Instance;

namespace {
const engine::ResetRegistration kReset{"SafeAreaAdjuster instance", engine::ResetScope::Objects,
                                       [] { SafeAreaAdjuster::Instance.reset(); }};
}

engine::Rect SafeAreaAdjuster::SafeArea() const {
    return engine::Screen::safeArea();
}

void SafeAreaAdjuster::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!mCamera) mCamera = gameObject()->GetComponent<engine::Camera>();
    SetBounds();
}

void SafeAreaAdjuster::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (Instance.get() == this) Instance.reset();
}

void SafeAreaAdjuster::SetBounds() {
    engine::Camera* cam = mCamera.get();
    if (!cam) return;
    const float h = cam->orthographicSize;
    const float w = h * cam->aspect();
    const float pw = float(cam->pixelWidth()), ph = float(cam->pixelHeight());
    if (pw <= 0 || ph <= 0) return;
    const engine::Rect s = SafeArea();
    // With h = 5, 2000 pixels of height and a safe area from y = 100 to 1900, the lower edge is -5
    // + 10 * 100 / 2000 = -4.5 and the upper edge 4.5.
    mLowerLeft = {-w + 2 * w * s.x / pw, -h + 2 * h * s.y / ph, 0};
    mUpperRight = {w - 2 * w * (pw - s.x - s.width) / pw, h - 2 * h * (ph - s.y - s.height) / ph, 0};
}

engine::Rect SafeAreaAdjuster::AdjustedRect() const {
    return {mLowerLeft.x, mLowerLeft.y, Width(), Height()};
}

engine::Rect SafeAreaAdjuster::GetAdjustedViewportRect() const {
    engine::Camera* cam = mCamera.get();
    const float pw = cam ? float(cam->pixelWidth()) : 0, ph = cam ? float(cam->pixelHeight()) : 0;
    // Without a usable camera size the whole viewport is returned, which also avoids dividing by
    // zero.
    if (pw <= 0 || ph <= 0) return {0, 0, 1, 1};
    const engine::Rect s = SafeArea();
    return {s.x / pw, s.y / ph, s.width / pw, s.height / ph};
}
