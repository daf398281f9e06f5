#pragma once
#include <string>

namespace engine {

// What the player loop needs of a window system. The headless backend has no window; the SDL backend
// (src/engine/sdl/) opens one, feeds its events into Input and draws the engine's state.
class Backend {
public:
    virtual ~Backend() = default;
    // Polls window events into Input; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // Draws the frame that just ran and presents it.
    virtual void Present() = 0;
    // Writes the last presented frame as a PNG; false (logged) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool isHeadless() const = 0;
};

class HeadlessBackend : public Backend {
public:
    bool PumpEvents() override { return true; }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override;
    bool isHeadless() const override { return true; }
};

}  // namespace engine
