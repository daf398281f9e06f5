/*
 * Keeps the list of open gamepads from SDL's events: an added device is opened, listed and queued
 * for the next Poll, a removed one is closed and dropped, and button or axis events make their
 * device the active one. Outside callers know a pad by its device id, which Find turns back into
 * the list entry. Read fetches the state from SDL at the moment of the call; nothing is cached
 * between calls. Devices announced while the subsystem is not open are ignored.
 */
#include "engine/sdl/SdlGameControllers.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

// SDL's instance ids start at 0; ours keep 0 for "no device".
InputDevices::DeviceId ToDevice(SDL_JoystickID id) {
    // The first pad, with instance id 0, becomes device 1.
    return int(id) + 1;
}

float Axis(SDL_GameController* c, SDL_GameControllerAxis axis) {
    // SDL's range is lopsided: -32768 / 32767 falls just below -1, so the clamp is needed.
    return std::clamp(float(SDL_GameControllerGetAxis(c, axis)) / 32767.0f, -1.0f, 1.0f);
}

bool Pressed(SDL_GameController* c, SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(c, button) != 0;
}

// A trigger counts as pressed past half its travel.
bool TriggerPressed(SDL_GameController* c, SDL_GameControllerAxis axis) {
    // Triggers run from 0 to 32767; exactly 16384 does not count yet.
    return SDL_GameControllerGetAxis(c, axis) > 16384;
}

}  // namespace

bool SdlGameControllers::Open() {
    // SDL counts subsystem starts, so a second Open must not add one that Close would not take
    // back.
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("gamepads not available: ") + SDL_GetError());
        return false;
    }
    open_ = true;
    return true;
}

void SdlGameControllers::Close() {
    // Makes repeated calls harmless, which matters because the destructor calls Close again after
    // an explicit one.
    if (!open_) return;
    // Controllers are closed while their subsystem still runs, before the quit below.
    for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    pendingAttach_.clear();
    active_ = 0;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

// The pointer leads into pads_ and holds only until a pad is added or removed. Null means the
// device is not open.
const SdlGameControllers::Pad* SdlGameControllers::Find(DeviceId device) const {
    for (const Pad& pad : pads_)
        if (ToDevice(pad.id) == device) return &pad;
    return nullptr;
}

bool SdlGameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Still reported as taken, so the caller does not pass the event on.
            if (!open_) return true;
            // In this event `which` is a device index, good only for opening. The lasting instance
            // id has to be asked from the opened controller.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller) {
                Log::Warning(std::string("a gamepad could not be opened: ") + SDL_GetError());
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL counts opens of the same controller, so the close below gives back only the
            // extra one and the listed pad stays usable.
            if (Find(ToDevice(id))) {
                SDL_GameControllerClose(controller);  // announced twice: it is open already
                return true;
            }
            pads_.push_back({id, controller});
            pendingAttach_.push_back(ToDevice(id));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Unlike in the added event, `which` is the instance id here.
            const DeviceId device = ToDevice(event.cdevice.which);
            auto it = std::find_if(pads_.begin(), pads_.end(),
                                   [device](const Pad& p) { return ToDevice(p.id) == device; });
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->controller);
                pads_.erase(it);
            }
            // No other pad is promoted; the id stays 0 until one sends input.
            if (active_ == device) active_ = 0;
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            active_ = ToDevice(event.cbutton.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // There is no dead zone, so even a small stick movement that SDL reports makes the pad
            // active.
            active_ = ToDevice(event.caxis.which);
            return true;
        default:
            return false;
    }
}

// Appends to the caller's list and empties the queue, so each attachment is handed out once.
void SdlGameControllers::Poll(std::vector<DeviceId>& attached) {
    attached.insert(attached.end(), pendingAttach_.begin(), pendingAttach_.end());
    pendingAttach_.clear();
}

std::vector<InputDevices::DeviceId> SdlGameControllers::Devices() const {
    std::vector<DeviceId> devices;
    for (const Pad& pad : pads_) devices.push_back(ToDevice(pad.id));
    return devices;
}

bool SdlGameControllers::Read(DeviceId device, GamepadReading& out) const {
    const Pad* pad = Find(device);
    // An unknown device leaves `out` untouched.
    if (!pad) return false;
    SDL_GameController* c = pad->controller;
    out = GamepadReading{};
    // Asks SDL directly, so this can already be false while the removal event still waits in the
    // queue.
    out.attached = SDL_GameControllerGetAttached(c) == SDL_TRUE;
    out.known = true;
    out.supported = true;  // SDL opens as a game controller only a device it has a mapping for
    // SDL's axes point down on y; the reading's point up.
    out.leftStick = {Axis(c, SDL_CONTROLLER_AXIS_LEFTX), -Axis(c, SDL_CONTROLLER_AXIS_LEFTY)};
    out.rightStick = {Axis(c, SDL_CONTROLLER_AXIS_RIGHTX), -Axis(c, SDL_CONTROLLER_AXIS_RIGHTY)};
    out.dpadLeft = Pressed(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    out.dpadRight = Pressed(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    out.dpadUp = Pressed(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    out.dpadDown = Pressed(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Right alone gives x = 1, left alone -1, and both together cancel to 0; up is positive y.
    out.dpad = {float(out.dpadRight) - float(out.dpadLeft), float(out.dpadUp) - float(out.dpadDown)};
    out.action1 = Pressed(c, SDL_CONTROLLER_BUTTON_A);
    out.action2 = Pressed(c, SDL_CONTROLLER_BUTTON_B);
    out.action3 = Pressed(c, SDL_CONTROLLER_BUTTON_X);
    out.action4 = Pressed(c, SDL_CONTROLLER_BUTTON_Y);
    out.leftBumper = Pressed(c, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    out.rightBumper = Pressed(c, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    out.leftTrigger = TriggerPressed(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    out.rightTrigger = TriggerPressed(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    out.command = Pressed(c, SDL_CONTROLLER_BUTTON_START);
    return true;
}

}  // namespace engine::sdl
