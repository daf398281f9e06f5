/*
 * Serves gamepad state from one process-wide record. Queries go to the installed source while
 * there is one, otherwise to the scripted gamepads held in the same record. Attach notices travel
 * in two steps: a source collects them until it is polled, then Update hands them to the
 * subscribers.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <map>

#include "engine/core/ResetRegistry.h"

namespace engine {

// Attaching a known id replaces its reading in place, so its position in the device list stays.
// The notice is queued either way: two calls before a poll give two notices.
void ScriptedGamepads::Attach(DeviceId device, GamepadReading reading) {
    reading.attached = true;
    auto it =
        std::find_if(devices_.begin(), devices_.end(), [device](const Entry& e) { return e.id == device; });
    if (it != devices_.end())
        it->reading = reading;
    else
        devices_.push_back({device, reading});
    pendingAttach_.push_back(device);
}

// The entry stays with a blank reading, so Read still returns true for it and the caller has to
// look at attached.
void ScriptedGamepads::Remove(DeviceId device) {
    for (Entry& e : devices_)
        if (e.id == device) e.reading = GamepadReading{};
    if (active_ == device) active_ = 0;
}

// Replaces the whole reading, attached included; a default GamepadReading has that flag false.
void ScriptedGamepads::Set(DeviceId device, const GamepadReading& reading) {
    for (Entry& e : devices_)
        if (e.id == device) e.reading = reading;
    active_ = device;
}

void ScriptedGamepads::Poll(std::vector<DeviceId>& attached) {
    attached.insert(attached.end(), pendingAttach_.begin(), pendingAttach_.end());
    pendingAttach_.clear();
}

std::vector<ScriptedGamepads::DeviceId> ScriptedGamepads::Devices() const {
    std::vector<DeviceId> ids;
    for (const Entry& e : devices_) ids.push_back(e.id);
    return ids;
}

bool ScriptedGamepads::Read(DeviceId device, GamepadReading& out) const {
    for (const Entry& e : devices_)
        if (e.id == device) {
            out = e.reading;
            return true;
        }
    return false;
}

namespace {

struct DeviceState {
    ScriptedGamepads scripted;
    // Not owned: whoever installs a source keeps it alive while it is set.
    GamepadSource* installed = nullptr;
    std::map<int, InputDevices::AttachHandler> handlers;
    int nextSubscription = 1;
    std::vector<InputDevices::DeviceId> attached;  // reused
};

DeviceState& D() {
    static DeviceState state;
    return state;
}

const ResetRegistration kReset{"Input devices", ResetScope::Process, [] { InputDevices::ResetForTests(); }};

}  // namespace

void InputDevices::SetSource(GamepadSource* source) {
    D().installed = source;
}

GamepadSource& InputDevices::source() {
    DeviceState& d = D();
    return d.installed ? *d.installed : d.scripted;
}

ScriptedGamepads* InputDevices::scripted() {
    DeviceState& d = D();
    return d.installed ? nullptr : &d.scripted;
}

std::vector<InputDevices::DeviceId> InputDevices::devices() {
    return source().Devices();
}

bool InputDevices::Read(DeviceId device, GamepadReading& out) {
    return device != 0 && source().Read(device, out);
}

InputDevices::DeviceId InputDevices::activeDevice() {
    return source().Active();
}

// Numbers start at 1 and keep counting across ResetForTests, so an old number cannot remove a
// newer subscriber.
int InputDevices::SubscribeAttach(AttachHandler handler) {
    DeviceState& d = D();
    d.handlers[d.nextSubscription] = std::move(handler);
    return d.nextSubscription++;
}

void InputDevices::UnsubscribeAttach(int subscription) {
    D().handlers.erase(subscription);
}

void InputDevices::Update() {
    DeviceState& d = D();
    d.attached.clear();
    source().Poll(d.attached);
    const std::vector<DeviceId> attached = d.attached;  // a handler may poll again
    for (DeviceId device : attached) {
        // Handlers run from a copy, since one that subscribes or unsubscribes would otherwise
        // change the map under the loop. A handler removed meanwhile still gets this device's
        // notice.
        auto handlers = d.handlers;
        for (auto& [id, handler] : handlers)
            if (handler) handler(device);
    }
}

void InputDevices::ResetForTests() {
    DeviceState& d = D();
    d.scripted = ScriptedGamepads{};
    d.handlers.clear();
    d.attached.clear();
}

}  // namespace engine
