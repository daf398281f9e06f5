/*
 * Copies one device reading into the joypad state. Set compares each new value with the stored
 * one, so presses, releases and axis differences hold until the next Refresh.
 */
#include "platform_sdk/HLJoypadState.h"

void HLJoypadState::Refresh() {
    engine::GamepadReading r;
    const bool present = engine::InputDevices::Read(device, r);
    connected.Set(present && r.attached && r.known && r.supported);
    // With A held before, this reports WasReleased once; the next empty refresh compares false
    // with false.
    if (!connected) r = engine::GamepadReading{};
    leftThumbStickX.Set(r.leftStick.x);
    leftThumbStickY.Set(-r.leftStick.y);
    rightThumbStickX.Set(r.rightStick.x);
    rightThumbStickY.Set(-r.rightStick.y);
    dPadX.Set(r.dpad.x);
    dPadY.Set(-r.dpad.y);
    buttonA.Set(r.action1);
    buttonB.Set(r.action2);
    buttonX.Set(r.action3);
    buttonY.Set(r.action4);
    leftTrigger.Set(r.leftTrigger);
    rightTrigger.Set(r.rightTrigger);
    leftShoulder.Set(r.leftBumper);
    rightShoulder.Set(r.rightBumper);
    dPadWest.Set(r.dpadLeft);
    dPadEast.Set(r.dpadRight);
    dPadNorth.Set(r.dpadUp);
    dPadSouth.Set(r.dpadDown);
    command.Set(r.command);
}
