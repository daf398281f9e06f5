#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a gamepad reports: whether it is attached, known and supported here, its sticks and d-pad (y up)
// and its buttons.
struct GamepadReading {
    bool attached = false, known = false, supported = false;
    Vector2 leftStick, rightStick, dpad;
    bool action1 = false, action2 = false, action3 = false, action4 = false;
    bool leftTrigger = false, rightTrigger = false, leftBumper = false, rightBumper = false;
    bool dpadLeft = false, dpadRight = false, dpadUp = false, dpadDown = false;
    bool command = false;
};

// A gamepad source: the window backend's game controllers, or the scripted stand-in headless.
class GamepadSource {
public:
    using DeviceId = int;  // 0: no device
    virtual ~GamepadSource() = default;
    // Takes in what happened since the last poll; devices attached meanwhile are appended to `attached`.
    virtual void Poll(std::vector<DeviceId>& attached) = 0;
    // Every device the source knows, in the order they came (removed ones stay while they are known).
    virtual std::vector<DeviceId> Devices() const = 0;
    // False for a device the source does not know.
    virtual bool Read(DeviceId device, GamepadReading& out) const = 0;
    // The device with the latest input; 0 for none.
    virtual DeviceId Active() const = 0;
};

// The stand-in source: a test attaches, removes and sets devices by hand.
class ScriptedGamepads : public GamepadSource {
public:
    void Attach(DeviceId device, GamepadReading reading = {});
    void Remove(DeviceId device);
    // Changes the reading of a device and makes it the active one.
    void Set(DeviceId device, const GamepadReading& reading);

    void Poll(std::vector<DeviceId>& attached) override;
    std::vector<DeviceId> Devices() const override;
    bool Read(DeviceId device, GamepadReading& out) const override;
    DeviceId Active() const override { return active_; }

private:
    struct Entry {
        DeviceId id;
        GamepadReading reading;
    };
    std::vector<Entry> devices_;
    std::vector<DeviceId> pendingAttach_;
    DeviceId active_ = 0;
};

// The gamepads of the process, as the input-device manager keeps them: the source's device list, an attach
// notification, per-device readings and the active device. Headless the source is the scripted stand-in.
class InputDevices {
public:
    using DeviceId = GamepadSource::DeviceId;
    using AttachHandler = std::function<void(DeviceId)>;

    // The window backend installs its source; null returns to the stand-in.
    static void SetSource(GamepadSource* source);
    static GamepadSource& source();
    // The stand-in, for scripts; null while another source is installed.
    static ScriptedGamepads* scripted();

    static std::vector<DeviceId> devices();
    static bool Read(DeviceId device, GamepadReading& out);
    static DeviceId activeDevice();
    static int SubscribeAttach(AttachHandler handler);
    static void UnsubscribeAttach(int subscription);

    // Polls the source and sends the attach notices (InputDeviceManager, once a frame).
    static void Update();
    static void ResetForTests();
};

// The input-device manager: keeps the device list up to date, once a frame, before the frame's readers.
class InputDeviceManager : public Component {
protected:
    void Update() override { InputDevices::Update(); }
};

}  // namespace engine
