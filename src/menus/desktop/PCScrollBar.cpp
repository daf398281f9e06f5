/*
 * Keeps a handle between two limits along one axis and converts its place to and from a fraction.
 * A press on the handle or on its track sets the same grabbed flag, and Update then follows the
 * pointer until mouse button 0 comes up. The transform carries the position from frame to frame;
 * currPos is a copy that Update reads back first.
 */
#include "menus/desktop/PCScrollBar.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiMessages.h"
#include "engine/ui/UiRoot.h"
#include "menus/desktop/PCGunCamera.h"
#include "menus/desktop/PCScrollBarBackground.h"

void PCScrollBar::Register() {
    engine::UiMessages::RegisterPress<PCScrollBar>(&PCScrollBar::OnPress);
    engine::UiMessages::RegisterPress<PCScrollBarBackground>(&PCScrollBarBackground::OnPress);
}

void PCScrollBar::Awake() {
    currPos = Along();
}

float PCScrollBar::Along() const {
    const engine::Vector3 p = transform().localPosition();
    return usesXAxis ? p.x : p.y;
}

void PCScrollBar::SetAlong(float value) {
    engine::Vector3 p = transform().localPosition();
    (usesXAxis ? p.x : p.y) = value;
    transform().setLocalPosition(p);
}

// With the default limits and topToBottom set, currPos 85 gives (170 - 85) / 340 = 0.25.
float PCScrollBar::ScrollPoint() const {
    const float span = upperRange - lowerRange;
    // An empty range would divide by zero, so it reads as 0.
    if (span == 0) return 0;
    return topToBottom ? (upperRange - currPos) / span : (currPos - lowerRange) / span;
}

// Inverse of the getter: 0.25 gives 170 - 340 * 0.25 = 85. The fraction is not limited here; the
// clamp in Update pulls an outside position back.
void PCScrollBar::ScrollPoint(float v) {
    currPos =
        topToBottom ? upperRange + (lowerRange - upperRange) * v : lowerRange + (upperRange - lowerRange) * v;
    SetAlong(currPos);
}

void PCScrollBar::ResetToTop() {
    engine::Log::Info("reset To Top");
    currPos = upperRange;
    engine::Vector3 p = transform().localPosition();
    transform().setLocalPosition({p.x, upperRange, p.z});
}

void PCScrollBar::becomeGrabbed() {
    grabbed = true;
    // A drag must not also turn the gun on show.
    if (PCGunCamera* camera = PCGunCamera::instance()) camera->setEnabled(false);
}

void PCScrollBar::OnPress(bool pressed) {
    if (pressed) becomeGrabbed();
}

void PCScrollBarBackground::OnPress(bool pressed) {
    if (!pressed) return;
    engine::Log::Info("Mouse down " + gameObject()->name());
    if (PCScrollBar* bar = myScrollBar.get()) bar->becomeGrabbed();
}

void PCScrollBar::Update() {
    const engine::Vector3 start = transform().localPosition();
    // Taking the position from the transform first keeps moves made by other code since the last
    // frame.
    currPos = usesXAxis ? start.x : start.y;
    if (grabbed) {
        if (engine::Input::GetMouseButtonUp(0)) {
            grabbed = false;
            if (PCGunCamera* camera = PCGunCamera::instance()) camera->setEnabled(true);
            return;
        }
        // The pointer in the handle's parent's units: canvas units less the parents' offsets.
        if (engine::UiRoot* root = gameObject()->GetComponentInParent<engine::UiRoot>()) {
            const engine::Vector3 mouse = engine::Input::mousePosition();
            const engine::Vector2 canvas = root->ScreenToCanvas({mouse.x, mouse.y});
            const engine::Vector3 world = transform().position();
            const float offset = usesXAxis ? world.x - start.x : world.y - start.y;
            currPos = (usesXAxis ? canvas.x : canvas.y) - offset;
        }
    }
    // The wheel adds to the dragged position too, so the clamp has to come after both.
    currPos += engine::Input::GetAxisRaw("Mouse ScrollWheel") * mWheelSpeed;
    currPos = std::clamp(currPos, lowerRange, upperRange);
    engine::Vector3 p = start;
    (usesXAxis ? p.x : p.y) = currPos;
    transform().setLocalPosition(p);
}
