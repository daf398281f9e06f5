#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One input happening, from the window backend or from a script. Pixel coordinates have their origin at
// the bottom left of the screen, y up, as the game's screen-space code expects.
struct InputEvent {
    enum class Type {
        PointerDown,  // primary pointer (left mouse button); button selects another mouse button
        PointerUp,
        PointerMove,
        TouchDown,  // finger `touchId`; the first finger down also drives the primary pointer
        TouchUp,
        TouchMove,
        KeyDown,
        KeyUp,
        Wheel,  // delta in position.y (notches, positive away from the user)
    };
    Type type = Type::PointerMove;
    Vector2 position;
    int button = 0;
    int touchId = 0;
    KeyCode key = KeyCode::None;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Phase phase = Phase::Began;
};

// Input state of the current frame. Events injected during a frame take effect at the start of the next
// one, so a script event stamped for frame N is seen by every component in frame N.
class Input {
public:
    static void Inject(const InputEvent& event);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta() { return {0, wheel_}; }

    static int touchCount() { return int(touches_.size()); }
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return touches_; }

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Named axes: "Horizontal", "Vertical" (arrows and WASD), "Mouse X", "Mouse Y", "Mouse ScrollWheel",
    // "RStickX", "RStickY" (no gamepad: 0). Raw axes of keys are exactly -1, 0 or 1.
    static float GetAxisRaw(const std::string& name);
    static float GetAxis(const std::string& name);

    // Whether the pointer is over a UI widget; the widget toolkit installs the answer.
    static bool IsPointerOverUi();
    static void SetPointerOverUiQuery(std::function<bool()> query);

    // Frame loop hooks.
    static void BeginFrame();
    static void Reset();

private:
    static void Apply(const InputEvent& e);
    static void ClearFrameFlags();
    static constexpr int kButtons = 3;
    static inline std::vector<InputEvent> queue_, applying_;
    static inline std::array<bool, kButtons> held_{}, down_{}, up_{};
    static inline std::array<bool, size_t(KeyCode::Count)> keyHeld_{}, keyDown_{}, keyUp_{};
    static inline Vector2 mouse_, lastMouse_, mouseDelta_;
    static inline float wheel_ = 0;
    static inline std::vector<Touch> touches_;
    // The finger that drives the primary pointer (the first to land while no finger or left button was
    // down; it keeps its touch as well), -1 while none does.
    static inline int pointerFinger_ = -1;
    static inline std::function<bool()> overUi_;
};

}  // namespace engine
