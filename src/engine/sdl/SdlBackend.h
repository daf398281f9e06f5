#pragma once
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Player.h"

namespace engine::sdl {

// The windowed backend: an SDL2 window with an OpenGL 3.3 core context. It turns SDL events into
// engine input and presents each frame.
class SdlBackend : public Backend {
public:
    // nullptr with the reason in `why` when no window can be opened (no display, no GL 3.3).
    static std::unique_ptr<SdlBackend> Create(const PlayerOptions& options, std::string& why);
    ~SdlBackend() override;

    bool PumpEvents() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    bool isHeadless() const override { return false; }

private:
    SdlBackend() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
