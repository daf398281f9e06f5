#pragma once
#include "engine/input/InputDevices.h"

// A button of a gamepad with whether the last update changed it.
struct HLGamepadBoolState {
    bool state = false;
    bool changed = false;

    void Set(bool s) {
        changed = s != state;
        state = s;
    }
    bool WasPressed() const { return state && changed; }
    bool WasReleased() const { return !state && changed; }
    operator bool() const { return state; }
};

// An axis of a gamepad with its change over the last update (old minus new).
struct HLGamepadFloatState {
    float state = 0;
    float difference = 0;

    void Set(float s) {
        difference = state - s;
        state = s;
    }
    operator float() const { return state; }
};

// One gamepad's state as the last refresh read it. Up on a stick or the d-pad reads negative.
struct HLJoypadState {
    int index = 0;
    HLGamepadBoolState connected;
    HLGamepadFloatState leftThumbStickX, leftThumbStickY, rightThumbStickX, rightThumbStickY, dPadX, dPadY;
    HLGamepadBoolState buttonA, buttonB, buttonX, buttonY;
    HLGamepadBoolState leftTrigger, rightTrigger, leftShoulder, rightShoulder;
    HLGamepadBoolState dPadWest, dPadEast, dPadNorth, dPadSouth;
    HLGamepadBoolState command;
    engine::InputDevices::DeviceId device = 0;

    // Reads the device; a device that is gone clears every value, so what was held reports its release.
    void Refresh();
};
