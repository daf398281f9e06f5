/*
 * Polls the attached gamepads and turns the differences between frames into events for named
 * listeners. The first Update subscribes to attachments and takes in the pads already present;
 * from then on Attach assigns each new pad a record. Every Update refreshes the records, then
 * compares and sends pad by pad through one shared event object.
 */
#include "platform_sdk/HLJoypadManager.h"

using engine::GamepadReading;
using engine::InputDevices;

HLJoypadState HLJoypadManager::activeJoypad() const {
    // Device 0 stands for no active device. The result is a copy, so it does not follow later
    // refreshes.
    const InputDevices::DeviceId active = InputDevices::activeDevice();
    if (_joypads && active != 0)
        for (const HLJoypadState& pad : *_joypads)
            if (pad.device == active) return pad;
    return HLJoypadState{};
}

std::vector<HLJoypadState> HLJoypadManager::joypads() const {
    if (!_joypads || _joypads->empty()) return {HLJoypadState{}};
    return *_joypads;
}

// Names are unique: registering under one already in use replaces its callback.
void HLJoypadManager::RegisterJoypadCallback(HLJoypadCallback callback, const std::string& name) {
    _joypadHandlers[name] = std::move(callback);
}

void HLJoypadManager::UnregisterJoypadCallback(const std::string& name) {
    _joypadHandlers.erase(name);
}

void HLJoypadManager::Attach(InputDevices::DeviceId device) {
    GamepadReading r;
    if (!InputDevices::Read(device, r) || !r.known || !r.supported || !r.attached) return;
    if (!_joypads) _joypads.emplace();
    for (HLJoypadState& pad : *_joypads) {
        GamepadReading old;
        const bool oldAttached = InputDevices::Read(pad.device, old) && old.attached;
        // Takes the first record that belongs to this device or whose pad is no longer attached.
        // With pad 3 gone from slot 0 and pad 5 in slot 1, a new pad 7 gets slot 0.
        if (pad.device == device || !oldAttached) {
            // The frame pass refreshes it: refreshing here as well would swallow its Connected.
            pad.device = device;
            return;
        }
    }
    HLJoypadState fresh;
    fresh.device = device;
    _joypads->push_back(fresh);
}

void HLJoypadManager::Update() {
    // The missing list marks the first frame, so the subscription is made once.
    if (!_joypads) {
        attachSubscription_ = InputDevices::SubscribeAttach([this](InputDevices::DeviceId d) { Attach(d); });
        _joypads.emplace();
        for (InputDevices::DeviceId device : InputDevices::devices()) Attach(device);
    }
    // All records are refreshed before anything is sent, so a listener that asks for joypads()
    // sees this frame's state of every pad.
    for (size_t i = 0; i < _joypads->size(); ++i) {
        (*_joypads)[i].index = int(i);
        (*_joypads)[i].Refresh();
    }
    using S = HLJoypadEventSource;
    for (size_t i = 0; i < _joypads->size(); ++i) {
        _evt.joypad = (*_joypads)[i];
        const HLJoypadState& p = _evt.joypad;
        if (p.connected.changed) Send(p.connected ? S::Connected : S::Disconnected);
        const std::pair<const HLGamepadBoolState*, S> buttons[] = {
            {&p.buttonA, S::ButtonADown},           {&p.buttonB, S::ButtonBDown},
            {&p.buttonX, S::ButtonXDown},           {&p.buttonY, S::ButtonYDown},
            {&p.leftShoulder, S::LeftShoulderDown}, {&p.rightShoulder, S::RightShoulderDown},
            {&p.leftTrigger, S::LeftTriggerDown},   {&p.rightTrigger, S::RightTriggerDown},
        };
        for (const auto& [button, down] : buttons) {
            if (button->WasPressed()) Send(down);
            // Relies on each Up value following its Down value in the enum: ButtonADown is 3 and
            // ButtonAUp is 4. Reordering the enum would send wrong events.
            if (button->WasReleased()) Send(S(int(down) + 1));
        }
        // On the d-pad Up comes first, Down after it.
        const std::pair<const HLGamepadBoolState*, S> dpad[] = {
            {&p.dPadEast, S::DpadEastUp},
            {&p.dPadWest, S::DpadWestUp},
            {&p.dPadNorth, S::DpadNorthUp},
            {&p.dPadSouth, S::DpadSouthUp},
        };
        for (const auto& [direction, up] : dpad) {
            if (direction->WasPressed()) Send(S(int(up) + 1));
            if (direction->WasReleased()) Send(up);
        }
        // Movement on both axes in one frame gives a single event per stick.
        if (p.leftThumbStickX.difference != 0 || p.leftThumbStickY.difference != 0) Send(S::LeftThumbstick);
        if (p.rightThumbStickX.difference != 0 || p.rightThumbStickY.difference != 0)
            Send(S::RightThumbstick);
    }
}

// Listeners are called in name order. One that is unregistered during the round still gets the
// current event, because the round runs over a copy.
void HLJoypadManager::Send(HLJoypadEventSource source) {
    _evt.source = source;
    const auto handlers = _joypadHandlers;  // a listener may unregister itself
    for (const auto& [name, callback] : handlers)
        if (callback) callback(_evt);
}

void HLJoypadManager::OnDestroy() {
    // The subscribed callback holds a pointer to this object, so it must be removed before the
    // object goes away.
    if (attachSubscription_) InputDevices::UnsubscribeAttach(attachSubscription_);
    attachSubscription_ = 0;
}
