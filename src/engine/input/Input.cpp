#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/input/InputDevices.h"

namespace engine {

void Input::Inject(const InputEvent& event) {
    queue_.push_back(event);
}

void Input::BeginFrame() {
    // Per-frame flags hold for the whole frame and after it, until the next frame begins.
    ClearFrameFlags();
    // Touches that ended last frame are gone; the others are stationary until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == Touch::Phase::Ended ||
                                             t.phase == Touch::Phase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {};
    }
    lastMouse_ = mouse_;
    // Swap with a kept buffer: events injected while applying wait for the next frame, and a steady
    // frame allocates nothing.
    applying_.clear();
    applying_.swap(queue_);
    for (const InputEvent& e : applying_) Apply(e);
    mouseDelta_ = mouse_ - lastMouse_;
}

void Input::ClearFrameFlags() {
    down_.fill(false);
    up_.fill(false);
    keyDown_.fill(false);
    keyUp_.fill(false);
    wheel_ = 0;
}

void Input::Apply(const InputEvent& e) {
    auto touch = [&](int id) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    int b = std::clamp(e.button, 0, kButtons - 1);
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            mouse_ = e.position;
            held_[b] = true;
            down_[b] = true;
            break;
        case InputEvent::Type::PointerUp:
            mouse_ = e.position;
            held_[b] = false;
            up_[b] = true;
            break;
        case InputEvent::Type::PointerMove:
            mouse_ = e.position;
            break;
        case InputEvent::Type::TouchDown: {
            // A finger landing on an empty screen is the primary pointer too: readers of the pointer take a
            // tap, readers of touches see the finger, and whoever reads both counts the pointer's press once.
            // A finger added to a held one, or one left over after the first lifts, is only a touch.
            const bool anyDown = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
                return t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled;
            });
            if (Touch* t = touch(e.touchId)) {
                t->phase = Touch::Phase::Began;
                t->position = e.position;
            } else {
                touches_.push_back(Touch{e.touchId, e.position, {}, Touch::Phase::Began});
            }
            if (!anyDown && pointerFinger_ < 0 && !held_[0]) {
                pointerFinger_ = e.touchId;
                mouse_ = e.position;
                held_[0] = down_[0] = true;
            }
            break;
        }
        case InputEvent::Type::TouchMove:
            if (Touch* t = touch(e.touchId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
                if (e.touchId == pointerFinger_) mouse_ = e.position;
            }
            break;
        case InputEvent::Type::TouchUp:
            if (Touch* t = touch(e.touchId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = Touch::Phase::Ended;
            }
            if (e.touchId == pointerFinger_) {
                pointerFinger_ = -1;
                mouse_ = e.position;
                held_[0] = false;
                up_[0] = true;
            }
            break;
        case InputEvent::Type::KeyDown:
            if (!keyHeld_[size_t(e.key)]) keyDown_[size_t(e.key)] = true;
            keyHeld_[size_t(e.key)] = true;
            break;
        case InputEvent::Type::KeyUp:
            keyHeld_[size_t(e.key)] = false;
            keyUp_[size_t(e.key)] = true;
            break;
        case InputEvent::Type::Wheel:
            wheel_ += e.position.y;
            break;
    }
}

bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && down_[button];
}
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && held_[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && up_[button];
}
Vector3 Input::mousePosition() {
    return {mouse_.x, mouse_.y, 0};
}

Touch Input::GetTouch(int index) {
    return index >= 0 && index < int(touches_.size()) ? touches_[index] : Touch{};
}

bool Input::GetKeyDown(KeyCode key) {
    return keyDown_[size_t(key)];
}
bool Input::GetKey(KeyCode key) {
    return keyHeld_[size_t(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return keyUp_[size_t(key)];
}

bool Input::anyKeyDown() {
    return std::any_of(keyDown_.begin(), keyDown_.end(), [](bool b) { return b; }) ||
           std::any_of(down_.begin(), down_.end(), [](bool b) { return b; });
}

float Input::GetAxisRaw(const std::string& name) {
    auto pair = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0;
        if (GetKey(pos1) || GetKey(pos2)) v += 1;
        if (GetKey(neg1) || GetKey(neg2)) v -= 1;
        return v;
    };
    if (name == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // Mouse axes are the pointer's movement this frame, a tenth per pixel.
    if (name == "Mouse X") return mouseDelta_.x * 0.1f;
    if (name == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (name == "Mouse ScrollWheel") return wheel_ * 0.1f;
    // The right stick of the active gamepad (else the first); 0 without one.
    if (name == "RStickX" || name == "RStickY") {
        InputDevices::DeviceId device = InputDevices::activeDevice();
        if (!device && !InputDevices::devices().empty()) device = InputDevices::devices().front();
        GamepadReading reading;
        if (!device || !InputDevices::Read(device, reading) || !reading.attached) return 0;
        return name == "RStickX" ? reading.rightStick.x : reading.rightStick.y;
    }
    return 0;  // unknown axes
}

float Input::GetAxis(const std::string& name) {
    return GetAxisRaw(name);
}

bool Input::IsPointerOverUi() {
    return overUi_ && overUi_();
}
void Input::SetPointerOverUiQuery(std::function<bool()> query) {
    overUi_ = std::move(query);
}

void Input::Reset() {
    queue_.clear();
    held_.fill(false);
    ClearFrameFlags();
    keyHeld_.fill(false);
    mouse_ = lastMouse_ = mouseDelta_ = {};
    touches_.clear();
    pointerFinger_ = -1;
}

namespace {
void ResetInput() {
    Input::Reset();
    Input::SetPointerOverUiQuery(nullptr);
}
const ResetRegistration kReset{"Input", ResetScope::Process, ResetInput};
}  // namespace

}  // namespace engine
