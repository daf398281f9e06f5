#pragma once
#include <SDL.h>

#include <vector>

#include "engine/input/InputDevices.h"

namespace engine::sdl {

// The gamepads of the window, through SDL's game controller API: every controller SDL announces is opened
// and known until it is removed; the active one is the one with the latest input.
class SdlGameControllers : public GamepadSource {
public:
    // Starts SDL's game controller subsystem; false (and logged) when SDL refuses it.
    bool Open();
    void Close();
    ~SdlGameControllers() override { Close(); }

    // Takes a controller event (added, removed, button, axis); false for any other event.
    bool Handle(const SDL_Event& event);

    void Poll(std::vector<DeviceId>& attached) override;
    std::vector<DeviceId> Devices() const override;
    bool Read(DeviceId device, GamepadReading& out) const override;
    DeviceId Active() const override { return active_; }

private:
    struct Pad {
        SDL_JoystickID id;
        SDL_GameController* controller;
    };
    const Pad* Find(DeviceId device) const;

    std::vector<Pad> pads_;
    std::vector<DeviceId> pendingAttach_;
    DeviceId active_ = 0;
    bool open_ = false;
};

}  // namespace engine::sdl
