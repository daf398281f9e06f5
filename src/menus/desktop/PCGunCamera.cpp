/*
 * The scene's preview is reached through a static handle. Activate hangs an object under the pivot
 * and switches the view on; while active, Update turns input into zoom, mount offset and rotation,
 * and PlaceMount writes the first two to the mount. Escape and the exit button only tell the page;
 * Deactivate ends the preview and destroys a copy that was on show.
 */
#include "menus/desktop/PCGunCamera.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "menus/desktop/PCMarketplacePage.h"

namespace {
engine::Ref<PCGunCamera>& Instance() {
    static engine::Ref<PCGunCamera> ref;
    return ref;
}
// The handle is static and outlives the scene's objects, so it is cleared at scene scope.
const engine::ResetRegistration kReset{"PCGunCamera", engine::ResetScope::Scene, [] { Instance() = {}; }};
}  // namespace

void PCGunCamera::Register() {
    engine::Messages::Register<PCGunCamera>("ExitPreview", &PCGunCamera::ExitPressed);
}

bool PCGunCamera::OwnsKeys() {
    const PCGunCamera* camera = instance();
    // Leaving may clear `active` in the middle of a frame. The recorded frame number keeps the
    // answer true until that frame ends, so code running later in it does not act on the same
    // Escape.
    return camera && (camera->active || camera->escapeFrame_ == (long long)engine::Time::frameCount());
}

void PCGunCamera::ExitPressed() {
    if (PCMarketplacePage* p = page.get()) p->ExitPreviewPressed();
}

PCGunCamera* PCGunCamera::instance() {
    return Instance().get();
}

void PCGunCamera::Awake() {
    Instance() = this;
}

void PCGunCamera::OnDestroy() {
    // If another camera has since taken the handle in its Awake, that one is kept.
    if (Instance().get() == this) Instance() = {};
}

void PCGunCamera::PlaceMount() {
    engine::Object* pivot = gunPivot.get();
    engine::Object* mount = pivot ? pivot->parent() : nullptr;
    if (!mount) return;
    mount->transform().setLocalPosition({mount_.x * unitScale, mount_.y * unitScale, 0});
    // A field of view of 60 gives scale 1, 20 gives 3 and 75 gives 0.8.
    const float zoom = 60.f / fieldOfView;
    mount->transform().setLocalScale({zoom, zoom, zoom});
}

void PCGunCamera::Activate(engine::Object* thing, bool _isHeldGun) {
    fieldOfView = 60;
    mount_ = {0, 0, 6};
    if (engine::Object* pivot = gunPivot.get()) {
        pivot->transform().setLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        if (engine::Object* mount = pivot->parent())
            mount->transform().setLocalRotation(engine::Quaternion::identity());
        if (thing) {
            thing->SetParent(pivot, false);
            // Cleared after the reparenting, so values from the thing's earlier place do not shift
            // it off the pivot.
            thing->transform().setLocalPosition({0, 0, 0});
            thing->transform().setLocalRotation(engine::Quaternion::identity());
            thing->transform().setLocalScale({1, 1, 1});
            thing->SetActive(true);
        }
    }
    PlaceMount();
    // Passing false hands the thing over: Deactivate will destroy it. A held gun is not recorded
    // here and is left alone.
    if (!_isHeldGun) myThing = thing;
    if (view) view->SetActive(true);
    isHeldGun = _isHeldGun;
    active = true;
}

void PCGunCamera::Deactivate() {
    active = false;
    if (view) view->SetActive(false);
    if (!isHeldGun)
        if (engine::Object* thing = myThing.get()) engine::Object::Destroy(thing);
    myThing = {};
}

void PCGunCamera::Update() {
    if (!active) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // Recorded before the page is told, since its exit may clear `active`.
        escapeFrame_ = (long long)engine::Time::frameCount();
        if (PCMarketplacePage* p = page.get()) p->ExitPreviewPressed();
        return;
    }
    if (engine::Input::IsPointerOverUi()) return;
    using engine::Input;
    // A wheel reading of 0.1 narrows the view from 60 to 55.
    fieldOfView = std::clamp(fieldOfView - 50 * Input::GetAxisRaw("Mouse ScrollWheel"), 20.f, 75.f);
    const float dt = engine::Time::deltaTime();
    // Key movement is scaled by the frame time, up to 10 units a second; the drag below is added
    // as read.
    float mx = -Input::GetAxis("Horizontal") * 10 * dt, my = Input::GetAxis("Vertical") * 10 * dt;
    if (Input::GetMouseButton(0)) {
        mx += Input::GetAxisRaw("Mouse X") * 0.16f;
        my += Input::GetAxisRaw("Mouse Y") * 0.16f;
    }
    mount_ = {std::clamp(mount_.x + mx, -4.f, 4.f), std::clamp(mount_.y + my, -3.f, 3.f), 6};
    if (Input::GetMouseButton(1))
        if (engine::Object* pivot = gunPivot.get()) {
            // The spin goes on the pivot and the tilt on its parent, so the tilt axis does not
            // turn with the gun.
            pivot->transform().setLocalRotation(
                pivot->transform().localRotation() *
                engine::Quaternion::Euler(0, -6 * Input::GetAxisRaw("Mouse X"), 0));
            if (engine::Object* mount = pivot->parent())
                mount->transform().setLocalRotation(
                    mount->transform().localRotation() *
                    engine::Quaternion::Euler(6 * Input::GetAxisRaw("Mouse Y"), 0, 0));
        }
    PlaceMount();
}
