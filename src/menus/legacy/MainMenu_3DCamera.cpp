/*
 * Moves the soldier camera towards a chosen slot and keeps its viewport rectangle between two UI
 * markers. FocusOnMan only stores the target; Update does the moving, a step each frame. The
 * rectangle has two writers, Update and the tween started by ChangeCameraRect, and the animating_
 * flag keeps Update out while the tween runs.
 */
#include "menus/legacy/MainMenu_3DCamera.h"

#include "engine/core/ResetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiAffine.h"
#include "engine/ui/Widget.h"

engine::Ref<MainMenu_3DCamera> MainMenu_3DCamera::camera3d;

namespace {
// The static reference outlives a scene, so it is emptied at scene scope and set again by the next
// Awake.
const engine::ResetRegistration kReset{"MainMenu_3DCamera", engine::ResetScope::Scene,
                                       [] { MainMenu_3DCamera::camera3d = {}; }};
}  // namespace

engine::Vector2 MainMenu_3DCamera::ScreenPoint(const engine::Object* marker) {
    // A marker is a widget of the UI: its origin mapped through the layout to the screen.
    const engine::Widget* w = marker ? marker->GetComponent<engine::Widget>() : nullptr;
    engine::UiAffine map;
    // A missing marker, one without a widget, or a failed mapping yields the point (0, 0), so the
    // caller gets no error.
    if (!w || !w->LocalToScreenMap(map)) return {};
    return map.Apply({0, 0});
}

engine::Rect MainMenu_3DCamera::MarkerRect() const {
    const engine::Vector2 ll = ScreenPoint(manCameraLowerLeft.get());
    const engine::Vector2 ur = ScreenPoint(manCameraUpperRight.get());
    // Corners become origin and size: (100, 50) and (500, 350) give x 100, y 50, width 400, height
    // 300. Markers in swapped positions would give negative sizes.
    return {ll.x, ll.y, ur.x - ll.x, ur.y - ll.y};
}

void MainMenu_3DCamera::Awake() {
    if (engine::Camera* cam = manCamera.get()) cam->setPixelRect(MarkerRect());
    focalPoint = {};
    camera3d = this;
}

// -1 returns to the overview position; other indices outside the slots leave the current focus as
// it is.
void MainMenu_3DCamera::FocusOnMan(int32_t manIndex) {
    if (manIndex == -1) {
        focalPoint = {};
        return;
    }
    if (manIndex < 0 || size_t(manIndex) >= manSlots.size()) return;
    curIndex = manIndex;
    focalPoint = manSlots[size_t(manIndex)];
}

void MainMenu_3DCamera::ChangeCameraRect(float time) {
    engine::Camera* cam = manCamera.get();
    if (!cam) return;
    // An earlier rectangle tween is stopped first, or two would write the rectangle at once. The
    // new one starts from the current rectangle, so interrupting causes no jump.
    engine::Tween::Stop(*gameObject(), engine::TweenKind::Value);
    oldRect = cam->pixelRect();
    newRect = MarkerRect();
    animating_ = true;
    // The callbacks can run after this component is destroyed, so they hold a checked reference
    // instead of a bare this.
    engine::Ref<MainMenu_3DCamera> self = this;
    engine::Tween::ValueTo(*gameObject(), 0, 1,
                           {.time = time,
                            .ease = engine::Ease::Linear,
                            .onComplete =
                                [self] {
                                    if (self) self->animating_ = false;
                                }},
                           [self](float v) {
                               if (self) self->UpdateCameraRect(v);
                           });
}

void MainMenu_3DCamera::UpdateCameraRect(float v) {
    engine::Camera* cam = manCamera.get();
    if (!cam) return;
    // Plain linear blend: from 100 to 300 at v = 0.25 gives 150.
    auto lerp = [v](float a, float b) { return a + (b - a) * v; };
    cam->setPixelRect({lerp(oldRect.x, newRect.x), lerp(oldRect.y, newRect.y),
                       lerp(oldRect.width, newRect.width), lerp(oldRect.height, newRect.height)});
}

void MainMenu_3DCamera::Update() {
    engine::Object& self = *gameObject();
    if (engine::Object* focus = focalPoint.get()) {
        // The sideways offset depends on the slot: index 0 gives -0.172188, index 3 about -0.0018.
        // It is added along world axes, whatever the slot's rotation.
        const engine::Vector3 target =
            focus->transform().position() +
            engine::Vector3{float(curIndex) * 0.056800626f - 0.172188f, 1.32677f, -1.552f};
        engine::Tween::MoveUpdate(self, target, {.time = 1});
    } else {
        engine::Tween::MoveUpdate(self, {-0.4f, -0.3f, 1001.158f}, {.time = 1});
    }
    engine::Tween::RotateUpdate(self, {0, 0, 0}, {.time = 1});
    // The rectangle follows the markers each frame, unless an animation between two of them runs.
    if (!animating_)
        if (engine::Camera* cam = manCamera.get()) cam->setPixelRect(MarkerRect());
}
