/*
 * Runs the game's window: it sets up SDL, the GL context and the renderer, passes events on to the
 * gamepads and the input translator, and draws and swaps the frames. The other methods use the
 * window and renderer unchecked, so they need a backend that Create returned. PumpEvents applies
 * pending Screen requests and refreshes the sizes before it reads events; Present then draws at
 * the size found there. The destructor takes everything down again, ending with SDL_Quit.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlGameControllers.h"
#include "engine/sdl/SdlInput.h"
#include "engine/time/Time.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::sdl {

struct SdlBackend::Impl {
    // The handles stay null until made, because the destructor also runs on a backend that Create
    // gave up halfway.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    SdlInput input;
    SdlGameControllers gamepads;
    int width = 1280, height = 720;  // drawable pixels
    // Starting at -1 makes the first ApplyVSync see a change for a count of 0 or more, so the
    // interval is really set once.
    int vsync = -1;                  // the swap interval asked for
    bool vsyncWaits = false;         // whether a swap waits for the vertical blank
    bool sound = false;
    FramePacer pacer;
};

namespace {

// A dpi or current refresh rate that SDL cannot tell is passed on as 0, while a listed mode
// without a rate is entered as 60 Hz.
void ReportDisplay(SDL_Window* window) {
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) display = 0;
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    SDL_DisplayMode current{};
    int refresh = SDL_GetCurrentDisplayMode(display, &current) == 0 ? current.refresh_rate : 0;
    std::vector<Resolution> modes;
    // On failure SDL returns a negative count, so the loop does not run and the list stays empty.
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            modes.push_back({mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60});
    }
    Screen::ReportDisplay(dpi, refresh, std::move(modes));
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const PlayerOptions& options, std::string& why) {
    // Without a display SDL may fall back to an off-screen driver; a player wants to be told instead.
    auto unset = [](const char* name) { return !std::getenv(name) || !*std::getenv(name); };
    // A variable set to an empty string counts as unset. Naming a driver in SDL_VIDEODRIVER is
    // enough to go on without either display variable.
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        why = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // These attributes affect only windows and contexts made afterwards, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // From here on an early return destroys the backend, which frees what exists and quits SDL;
    // `why` therefore takes SDL_GetError's text before returning.
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->impl_ = std::make_unique<Impl>();
    Impl& impl = *backend->impl_;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Width and height count as window points here. RefreshSize later replaces them with drawable
    // pixels, such as 2560 by 1440 for this window at a scale of two.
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
    std::string error;
    // Needs a current context, which SDL_GL_CreateContext has just provided.
    impl.renderer = GlRenderer::Create(error);
    if (!impl.renderer) {
        why = "cannot build the renderer's shaders (" + error + ")";
        return nullptr;
    }
    // Gamepads are optional: when their subsystem does not start, the window opens all the same
    // and no source is set.
    if (impl.gamepads.Open()) InputDevices::SetSource(&impl.gamepads);
    Screen::AttachWindow(true);
    ReportDisplay(impl.window);
    backend->RefreshSize();
    backend->ApplyVSync();
    return backend;
}

// The result is kept so that the destructor closes the sound device only if it was opened here.
void SdlBackend::EnableSound() {
    impl_->sound = SdlAudio::Open();
}

SdlBackend::~SdlBackend() {
    if (impl_ && impl_->sound) SdlAudio::Close();
    if (impl_) {
        // The source points into impl_, so it is detached before the gamepads close and impl_ is
        // freed.
        InputDevices::SetSource(nullptr);
        impl_->gamepads.Close();
        impl_->renderer.reset();  // GL objects go while their context is current
        if (impl_->context) SDL_GL_DeleteContext(impl_->context);
        if (impl_->window) SDL_DestroyWindow(impl_->window);
    }
    Screen::AttachWindow(false);
    SDL_Quit();
}

int SdlBackend::drawCalls() const {
    return impl_->renderer->drawCalls();
}

// Carries the current size to the input translator and to Screen. A 1280-point window with 2560
// drawable pixels gives scaleX 2; a reported window size of 0 is taken as 1 to avoid dividing by
// zero.
void SdlBackend::RefreshSize() {
    SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    int winW = 1, winH = 1;
    SDL_GetWindowSize(impl_->window, &winW, &winH);
    impl_->input.width = impl_->width;
    impl_->input.height = impl_->height;
    impl_->input.scaleX = float(impl_->width) / float(winW > 0 ? winW : 1);
    impl_->input.scaleY = float(impl_->height) / float(winH > 0 ? winH : 1);
    Screen::ReportSize(impl_->width, impl_->height);
    // The desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test covers
    // both kinds.
    Screen::ReportFullScreen((SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void SdlBackend::ApplyScreenRequests() {
    std::optional<Screen::Request> request = Screen::TakeRequest();
    if (!request) return;
    if (request->fullScreen)
        SDL_SetWindowFullscreen(impl_->window, *request->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Read after the switch above, so one request can leave full screen and set a size. In full
    // screen the size is dropped.
    bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (request->size && !full) {
        // Screen sizes are drawable pixels; the window is sized in points.
        int w = int(float(request->size->width) / impl_->input.scaleX + 0.5f);
        // Adding 0.5 before the cut to int rounds to the nearest point: 1080 pixels at scale 1.5
        // give 720.
        int h = int(float(request->size->height) / impl_->input.scaleY + 0.5f);
        SDL_SetWindowSize(impl_->window, w, h);
    }
    RefreshSize();
}

void SdlBackend::ApplyVSync() {
    int wanted = Screen::vSyncCount();
    if (wanted == impl_->vsync) return;
    // Remembered before the outcome is known, so a refused interval is not tried again every
    // frame.
    impl_->vsync = wanted;
    // Virtual and some remote displays cannot wait for the vertical blank; saying so once is enough.
    static bool warned = false;
    if (SDL_GL_SetSwapInterval(wanted) != 0 && !warned) {
        warned = true;
        Log::Warning(std::string("vsync setting not available: ") + SDL_GetError() +
                     "; the frame rate is capped at the display's instead");
    }
    // Asks what is in force instead of relying on the request. SDL answers 0 when it cannot tell,
    // and Present then does the pacing.
    impl_->vsyncWaits = SDL_GL_GetSwapInterval() != 0;
}

// Returns false as soon as a quit event turns up, leaving later events in the queue.
bool SdlBackend::PumpEvents() {
    ApplyScreenRequests();
    RefreshSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            RefreshSize();
            continue;
        }
        // Ignoring repeats keeps a held F11 from flipping back and forth. The event still goes on
        // to Translate, so the engine sees the key too.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
            bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            RefreshSize();
        }
        if (impl_->gamepads.Handle(e)) continue;
        impl_->input.Translate(e);
    }
    return true;
}

void SdlBackend::Present() {
    // Comes before the swap so that a changed setting already governs this frame.
    ApplyVSync();
    impl_->renderer->DrawFrame(impl_->width, impl_->height);
    SDL_GL_SwapWindow(impl_->window);
    // Replays on the virtual clock run as fast as they can; a player's window without vsync would
    // otherwise spin every core it can get on a screen that cannot show more frames.
    if (!impl_->vsyncWaits && !Time::isVirtual()) {
        int hz = Screen::currentResolution().refreshRate;
        // The pacer gets the length of one display frame: 60 Hz gives 16,666,666 ns. An unknown
        // rate counts as 60, which also avoids dividing by zero.
        impl_->pacer.Wait(std::chrono::nanoseconds(1'000'000'000 / (hz > 0 ? hz : 60)));
    }
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // After a swap the back buffer's contents are undefined and reading the front buffer is not
    // reliable everywhere, so the frame (whose state has not changed since it was presented) is drawn
    // again and read before any swap.
    int w = impl_->width, h = impl_->height;
    impl_->renderer->DrawFrame(w, h);
    glFinish();
    // The cast comes first so that the whole product is computed as size_t.
    std::vector<unsigned char> pixels(size_t(w) * h * 3);
    // GL pads rows to multiples of 4 bytes by default. At a width of 1366 a row is 4098 bytes and
    // would take 4100, skewing the picture and overrunning the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL returns the bottom row first, while a PNG starts with the top row.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3)) {
        Log::Error("cannot write screenshot " + path);
        return false;
    }
    Log::Info("screenshot written: " + path);
    return true;
}

}  // namespace engine::sdl
