// The tactical camera's input: drags pan, pinches and keys zoom, Q and E, right-mouse drags and the rotate
// gesture turn the view.
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "planning/DoorEntryManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/VykTimer.h"

using engine::Input;
using engine::KeyCode;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kRightMouse = 1;
constexpr float kEmptyDirection = 10000;

// An angle stored as 345 becomes -15, so it can be compared with the negative pitch limits in
// yawAndPitch; 180 and below pass unchanged.
float signedAngle(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

bool panMode(GameCamera::CameraState s) {
    return s == GameCamera::CameraState::OverFreeMovement || s == GameCamera::CameraState::OverLocked;
}

bool doorSelectionActive() {
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    DoorEntryManager* doors = hud ? hud->doorEntryManager.get() : nullptr;
    return doors && doors->isActiveAndEnabled();
}
}  // namespace

// Rebuilds the pivot's local rotation from its yaw, the pending yaw step and a limited pitch,
// which drops any roll. In isometric mode a pitch of -60 becomes -45 and 10 becomes -15; otherwise
// the pitch is fixed at -15.
void GameCamera::yawAndPitch() {
    engine::Object* p = pivot.get();
    if (!p) return;
    const Vector3 euler = p->transform().localEulerAngles();
    const float pitchNow = signedAngle(euler.x);
    // A desktop player keeps the gesture's speeds until they decay.
    const bool q = Input::GetKey(KeyCode::Q), e = Input::GetKey(KeyCode::E);
    // A held key replaces any gesture's turn, and both keys together cancel to 0. At 135 degrees a
    // second, a 0.02 s frame turns the view by 2.7 degrees.
    if (q || e) orbitSpeed.y = float(int(e) - int(q)) * VykTimer::deltaTime() * 135;
    if (std::isnan(orbitSpeed.y)) orbitSpeed.y = 0;
    const float pitch = isometricMode ? std::clamp(pitchNow, -45.0f, -15.0f) : -15.0f;
    const Quaternion turned = Quaternion::Euler(0, euler.y, 0) * Quaternion::Euler(0, orbitSpeed.y, 0) *
                              Quaternion::Euler(pitch, 0, 0);
    // A NaN written to the transform would be read back by the next call, so such a rotation is
    // dropped and the old one stays.
    if (!std::isnan(turned.x) && !std::isnan(turned.y) && !std::isnan(turned.z) && !std::isnan(turned.w))
        p->transform().setLocalRotation(turned);
    orbitSpeed = {0, 0};
}

// Left Ctrl gives the zoom to the vertical axis and ignores the wheel even while the axis is 0;
// with right Ctrl the wheel works until the axis moves.
void GameCamera::zoomStep() {
    const float dt = VykTimer::deltaTime();
    notFov += dt * zoomSpeed * -2.25f;
    const float vertical = Input::GetAxisRaw("Vertical");
    if (Input::GetKey(KeyCode::LeftControl))
        notFov += vertical * dt * 60;
    else if (vertical != 0 && Input::GetKey(KeyCode::RightControl))
        notFov += vertical * dt * 60;
    else
        notFov += Input::mouseScrollDelta().y * 40;
    // std::clamp needs its lower bound not above the upper, so zoomMin must not be less than
    // -zoomMax, also after fitZoomMaxToGrid has changed zoomMax.
    notFov = std::clamp(notFov, -zoomMax, zoomMin);
}

void GameCamera::OnPinch(engine::PinchGesture& pinch) {
    if (!allowCameraMovement) return;
    pinch.magnitude = std::clamp(pinch.magnitude, -30.0f, 30.0f);
    zoomSpeed = pinch.magnitude * cameraZoomSpeed;
}

void GameCamera::OnRotation(engine::RotateGesture& rotation) {
    if (Input::GetKey(KeyCode::Q) || Input::GetKey(KeyCode::E) || !allowRotation) return;
    orbitSpeed.y = rotation.magnitude * rotYSpeedModifier;
    // A clear twist damps the zoom. The cut repeats with each such event, so a speed of 10 falls
    // to 3, then 0.9, unless OnPinch sets it anew.
    if (std::abs(orbitSpeed.y) > 0.25f) zoomSpeed *= 0.3f;
}

void GameCamera::OnMFDragging(engine::DragGesture& drag) {
    if (!allowRotation) return;
    orbitSpeed = {drag.delta.y * 0.0f, drag.delta.x * rotYSpeedModifier};
}

void GameCamera::OnDragging(engine::DragGesture& drag) {
    // Right-button drags branch off before the pan checks, so the view can turn while movement is
    // claimed or the pointer is over the UI; OnMFDragging checks allowRotation instead.
    if (drag.isMouse && drag.index == kRightMouse) {
        OnMFDragging(drag);
        return;
    }
    if (!allowCameraMovement || movementClaimed || Input::IsPointerOverUi()) return;
    dragInfoMoveDir = drag.delta;
    if (!panMode(state)) return;
    panPivot(drag.delta.x, drag.delta.y);
}

float GameCamera::dragFactor() const {
    float f = 1.5f;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if ((w == 960 || w == 1154) && h == 640) f = 7;
    if (engine::Screen::dpi() >= 300) f *= 0.5f;
    // Both terms are measured from zoomMin, so t runs from 0 there to 1 at -zoomMax. Halfway, a
    // base of 1.5 gives 1.5 * 0.875 = 1.3125. A zero span can't be divided by, so t is then 0.
    const float span = -zoomMax - zoomMin;
    const float t = span != 0 ? std::clamp((notFov - zoomMin) / span, 0.0f, 1.0f) : 0.0f;
    return f * (0.5f + 0.75f * t);
}

void GameCamera::panPivot(float dx, float dy) {
    engine::Object* p = pivot.get();
    engine::Transform* r = gameObject()->parent() ? &gameObject()->parent()->transform() : nullptr;
    if (!p) return;
    const float f = dragFactor();
    const float wx = worldUnitsPerMousePixel.x, wy = worldUnitsPerMousePixel.y;
    const float rigYaw = r ? r->localEulerAngles().y : 0;
    if (rigYaw > 10)
        p->transform().Translate({f * dy * wy, 0, -f * dx * wx});
    else
        p->transform().Translate({f * dx * wx, 0, f * dy * wy});
    clampPivot();
}

void GameCamera::clampPivot() {
    engine::Object* p = pivot.get();
    if (!p) return;
    Vector3 at = p->transform().localPosition();
    // The limits may be stored in either order: a clampX of 12 and -4 still allows -4 to 12, while
    // std::clamp alone would need them sorted.
    at.x = std::clamp(at.x, std::min(clampX.x, clampX.y), std::max(clampX.x, clampX.y));
    at.y = std::clamp(at.y, std::min(minimumPosition.y, maximumPosition.y),
                      std::max(minimumPosition.y, maximumPosition.y));
    at.z = std::clamp(at.z, std::min(clampZ.x, clampZ.y), std::max(clampZ.x, clampZ.y));
    p->transform().setLocalPosition(at);
}

void GameCamera::keyboardPan() {
    if (!panMode(state) || doorSelectionActive()) return;
    engine::Object* p = pivot.get();
    if (!p) return;
    Vector2 v{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 0) return;
    // Scaling to length 1 keeps a diagonal no faster than a straight move: (1, 1) becomes about
    // (0.71, 0.71).
    v = {v.x / length, v.y / length};
    // With Ctrl held the vertical axis zooms in zoomStep, so it must not pan as well.
    if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) v.y = 0;
    const float step = VykTimer::deltaTime() * 35;
    engine::Transform* r = gameObject()->parent() ? &gameObject()->parent()->transform() : nullptr;
    if (r && r->localEulerAngles().y > 10)
        p->transform().Translate(Vector3{v.y, 0, v.x} * step);
    else
        p->transform().Translate(Vector3{v.x, 0, v.y} * step);
    clampPivot();
}

// --- Operations kept for scene controls

void GameCamera::IsoFocus(Vector3 position, float zoomLevel) {
    engine::Object* p = pivot.get();
    if (!p) return;
    const Vector3 goal{position.x, p->transform().position().y, position.z};
    engine::Tween::MoveTo(*p, goal,
                          {.time = 0.3f, .ease = engine::Ease::EaseOutQuad, .ignoreTimeScale = true});
    engine::Tween::ValueTo(*gameObject(), notFov, zoomLevel,
                           {.time = 0.2f,
                            .ease = engine::Ease::EaseOutQuad,
                            .ignoreTimeScale = true,
                            .onComplete =
                                [this] {
                                    // Runs when the 0.2 s zoom ends, about 0.1 s before the 0.3 s
                                    // move does. The state is chosen only now, from the battle's
                                    // state at that moment.
                                    isCameraMoving = false;
                                    GameManager* gm = GameManager::m.get();
                                    state = gm && gm->state == GameManager::GameState::ChoosingForTactic
                                                ? CameraState::OverLocked
                                                : CameraState::OverFreeMovement;
                                }},
                           [this](float v) { notFov = v; });
}

// Sizes the zoom range by the grid's longer side: 40 cells give 40 * 0.889 - 17.86 = 17.7. Without
// a grid the old limit stays.
void GameCamera::fitZoomMaxToGrid() {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return;
    const GridManager::Grid& g = manager->grid();
    zoomMax = float(std::max(g.cellsWide, g.cellsLong)) * 0.889f - 17.86f;
    GameManager* gm = GameManager::m.get();
    if (LevelManager* level = gm ? gm->levelManager.get() : nullptr) level->zoomMax = zoomMax;
}

Vector2 GameCamera::RotatedMouseDelta(Vector2 raw) const {
    const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    if (length <= 0) return {0, 0};
    float a = std::acos(std::clamp(raw.x / length, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    if (raw.y < 0) a += 180;
    const engine::Transform* r = gameObject()->parent() ? &gameObject()->parent()->transform() : nullptr;
    a += r ? r->localEulerAngles().y : 0;
    const float rad = a * engine::Mathf::Deg2Rad;
    return {std::cos(rad) * length, std::sin(rad) * length};
}

// Fills empty entries first, then drops the oldest: A, B, C with D added become B, C, D.
void GameCamera::AddLastDirection(Vector2 last) {
    for (Vector2& d : lastDirections)
        if (d.x == kEmptyDirection) {
            d = last;
            return;
        }
    lastDirections[0] = lastDirections[1];
    lastDirections[1] = lastDirections[2];
    lastDirections[2] = last;
}

// Empty entries count neither in the sum nor in the divisor: (2, 0) and (4, 2) with one empty give
// (3, 1). With none filled the result is (0, 0).
Vector2 GameCamera::GetAverageLastDirection() const {
    Vector2 sum{0, 0};
    int n = 0;
    for (const Vector2& d : lastDirections)
        if (d.x != kEmptyDirection) {
            sum = {sum.x + d.x, sum.y + d.y};
            ++n;
        }
    return n ? Vector2{sum.x / float(n), sum.y / float(n)} : sum;
}
