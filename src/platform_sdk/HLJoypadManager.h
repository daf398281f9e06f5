#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform_sdk/HLJoypadState.h"

enum class HLJoypadEventSource {
    Analogue = 0,
    Connected = 1,
    Disconnected = 2,
    ButtonADown = 3,
    ButtonAUp = 4,
    ButtonXDown = 5,
    ButtonXUp = 6,
    ButtonYDown = 7,
    ButtonYUp = 8,
    ButtonBDown = 9,
    ButtonBUp = 10,
    LeftThumbstick = 11,
    RightThumbstick = 12,
    DpadNorthUp = 13,
    DpadNorthDown = 14,
    DpadSouthUp = 15,
    DpadSouthDown = 16,
    DpadWestUp = 17,
    DpadWestDown = 18,
    DpadEastUp = 19,
    DpadEastDown = 20,
    LeftTriggerDown = 21,
    LeftTriggerUp = 22,
    RightTriggerDown = 23,
    RightTriggerUp = 24,
    LeftShoulderDown = 25,
    LeftShoulderUp = 26,
    RightShoulderDown = 27,
    RightShoulderUp = 28,
};

struct HLJoypadEvent {
    HLJoypadEventSource source = HLJoypadEventSource::Analogue;
    HLJoypadState joypad;
};

using HLJoypadCallback = std::function<void(const HLJoypadEvent&)>;

// Keeps one record per gamepad ever attached, refreshes them every frame and sends their changes to the
// named listeners. Records are never removed: a pad that goes keeps its slot until another takes it.
class HLJoypadManager : public engine::Component {
public:
    // The record of the input-device manager's active device; a blank one when there is none.
    HLJoypadState activeJoypad() const;
    // The records, or one blank record when there are none.
    std::vector<HLJoypadState> joypads() const;

    void RegisterJoypadCallback(HLJoypadCallback callback, const std::string& name);
    void UnregisterJoypadCallback(const std::string& name);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Attach(engine::InputDevices::DeviceId device);
    void Send(HLJoypadEventSource source);

    std::map<std::string, HLJoypadCallback> _joypadHandlers;
    std::optional<std::vector<HLJoypadState>> _joypads;
    HLJoypadEvent _evt;
    int attachSubscription_ = 0;
};
