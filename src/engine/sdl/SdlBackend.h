#pragma once
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Player.h"

namespace engine::sdl {

class GlRenderer;

// The windowed backend: an SDL2 window with an OpenGL 3.3 core context. It turns SDL events into
// engine input, keeps Screen up to date with the drawable size (high-DPI aware), honours Screen's
// resolution, full-screen and vsync settings, toggles full screen on F11, and draws each frame. Where
// vsync is off or refused, a window on the real clock sleeps out the rest of each display frame rather
// than drawing as fast as it can.
class SdlBackend : public Backend {
public:
    // nullptr with the reason in `why` when no window can be opened (no display, no GL 3.3).
    static std::unique_ptr<SdlBackend> Create(const PlayerOptions& options, std::string& why);
    ~SdlBackend() override;
    // Opens the sound device (SdlAudio) for the backend's lifetime; without one the game stays silent.
    void EnableSound();

    bool PumpEvents() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    bool isHeadless() const override { return false; }

    // Draw calls of the last presented frame.
    int drawCalls() const;

private:
    SdlBackend() = default;
    void RefreshSize();
    void ApplyScreenRequests();
    void ApplyVSync();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
