#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::sdl {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 1280, height = 720;
};

namespace {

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
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const PlayerOptions& options, std::string& why) {
    // Without a display SDL may fall back to an off-screen driver; a player wants to be told instead.
    auto unset = [](const char* name) { return !std::getenv(name) || !*std::getenv(name); };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        why = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->impl_ = std::make_unique<Impl>();
    Impl& impl = *backend->impl_;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl.window = SDL_CreateWindow("Stackup", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, impl.width,
                                   impl.height, flags);
    if (!impl.window) {
        why = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    impl.context = SDL_GL_CreateContext(impl.window);
    if (!impl.context) {
        why = std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return backend;
}

SdlBackend::~SdlBackend() {
    if (impl_) {
        if (impl_->context) SDL_GL_DeleteContext(impl_->context);
        if (impl_->window) SDL_DestroyWindow(impl_->window);
    }
    SDL_Quit();
}

bool SdlBackend::PumpEvents() {
    SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    int winW = 1, winH = 1;
    SDL_GetWindowSize(impl_->window, &winW, &winH);
    float sx = float(impl_->width) / float(winW ? winW : 1),
          sy = float(impl_->height) / float(winH ? winH : 1);
    // Engine pixels are drawable pixels with y up.
    auto toPixel = [&](int x, int y) { return Vector2(float(x) * sx, float(impl_->height) - float(y) * sy); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                        : InputEvent::Type::PointerUp;
                ev.position = toPixel(e.button.x, e.button.y);
                ev.button = MapButton(e.button.button);
                Input::Inject(ev);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                ev.type = InputEvent::Type::PointerMove;
                ev.position = toPixel(e.motion.x, e.motion.y);
                Input::Inject(ev);
                break;
            case SDL_MOUSEWHEEL:
                ev.type = InputEvent::Type::Wheel;
                ev.position = {0, float(e.wheel.y)};
                Input::Inject(ev);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                          : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                   : InputEvent::Type::TouchMove;
                ev.touchId = int(e.tfinger.fingerId);
                ev.position = {e.tfinger.x * float(impl_->width),
                               (1.0f - e.tfinger.y) * float(impl_->height)};
                Input::Inject(ev);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat) break;
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
                    bool full = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                if (auto key = MapKey(e.key.keysym.sym)) {
                    ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                    ev.key = *key;
                    Input::Inject(ev);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void SdlBackend::Present() {
    glViewport(0, 0, impl_->width, impl_->height);
    glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(impl_->window);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    int w = impl_->width, h = impl_->height;
    std::vector<unsigned char> pixels(size_t(w) * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_FRONT);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3)) {
        Log::Error("cannot write screenshot " + path);
        return false;
    }
    Log::Info("screenshot written: " + path);
    return true;
}

}  // namespace engine::sdl
