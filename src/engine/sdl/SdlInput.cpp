/*
 * Turns mouse, touch and keyboard events into engine events and injects them one at a time.
 * Translate fills in a single InputEvent, with the helpers mapping keys and buttons and the
 * struct's size and scale fields converting positions, so those fields must be up to date
 * beforehand. Input that is deliberately dropped, such as a key repeat or an unmapped key, still
 * returns true.
 */
#include "engine/sdl/SdlInput.h"

#include <optional>

#include "engine/input/Input.h"

namespace engine::sdl {
namespace {

// The ranges rely on KeyCode listing its letters, digits and function keys in unbroken order, as
// SDL does: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A + 2. Keys without a counterpart give
// nullopt.
std::optional<KeyCode> MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        // SDL numbers keypad 0 after keypad 9, so an offset from 0 as used for the digit row would
        // not work here.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        default:
            return std::nullopt;
    }
}

int MapButton(uint8_t b) {
    // SDL numbers left, middle and right 1, 2 and 3; the result is 0, 2 and 1. Other buttons also
    // give 0.
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}

}  // namespace

bool SdlInput::Translate(const SDL_Event& e) const {
    auto toPixel = [&](int x, int y) {
        // Flips y after scaling: with height 1440 and scale 2, the point (50, 100) becomes pixel
        // (100, 1240).
        return Vector2(float(x) * scaleX, float(height) - float(y) * scaleY);
    };
    InputEvent ev;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL copies a finger as mouse events; the engine makes the primary pointer from the finger
            // itself, so the copy would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            ev.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            ev.position = toPixel(e.button.x, e.button.y);
            ev.button = MapButton(e.button.button);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            ev.type = InputEvent::Type::PointerMove;
            ev.position = toPixel(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            ev.type = InputEvent::Type::Wheel;
            // For the wheel, position carries the scroll amount in y and no place on the screen.
            ev.position = {0, float(e.wheel.y)};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                      : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                               : InputEvent::Type::TouchMove;
            ev.touchId = int(e.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so they take the drawable
            // size and no scale. At height 720, y = 0.25 from the top becomes 540.
            ev.position = {e.tfinger.x * float(width), (1.0f - e.tfinger.y) * float(height)};
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key thus yields one KeyDown, followed by KeyUp on release.
            if (e.key.repeat) return true;
            auto key = MapKey(e.key.keysym.sym);
            if (!key) return true;
            ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            ev.key = *key;
            break;
        }
        default:
            return false;
    }
    Input::Inject(ev);
    return true;
}

}  // namespace engine::sdl
