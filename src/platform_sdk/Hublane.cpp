/*
 * Routes the game's calls to one platform bridge kept in a process-wide state. The first forwarded
 * call makes the SDK object through instance(), which picks the bridge, links the gamepad manager
 * to it and installs the volume handler; later calls reuse it while both handles resolve. Typed
 * events stay in a bounded local queue and don't reach the bridge. A volume change reported by the
 * bridge comes in through OnSetVolume, by default to ApplyMasterVolume, which asks the bridge for
 * both game volumes.
 */
#include "platform_sdk/Hublane.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/InputDevices.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/platform/RuntimePlatform.h"
#include "platform_sdk/HLJoypadManager.h"
#include "platform_sdk/HublanePlatformAndroid.h"
#include "platform_sdk/HublanePlatformEditor.h"
#include "platform_sdk/HublanePlatformIOS.h"
#include "platform_sdk/HublaneSettings.h"

using engine::Log;

namespace {

constexpr const char* kObjectName = "HublaneSDK";

struct FacadeState {
    std::deque<Hublane::TypedEvent> typedEvents;
    engine::Ref<engine::Object> callbackReceiver;
    engine::Ref<Hublane::Platform> platform;
    std::function<void(float)> masterVolumeHandler;  // made on first use, shared by every bridge
    Hublane::BridgeFactory bridgeFactory;
};

// A function-local static is built at the first call, so code that runs during static
// initialization can use it whatever the order of the source files.
FacadeState& F() {
    static FacadeState state;
    return state;
}

const engine::ResetRegistration kReset{"Hublane", engine::ResetScope::Process,
                                       [] { Hublane::ResetForTests(); }};

Hublane::Platform* PlatformBridge(engine::Object& sdk) {
    switch (engine::RuntimePlatform::kind()) {
        case engine::PlatformKind::IOS:
            // The messages are registered before the component is added. This runs again for each
            // replacement bridge, because instance() comes here whenever it has to build a new
            // object.
            Hublane::PlatformIOS::RegisterMessages();
            return sdk.AddComponent<Hublane::PlatformIOS>();
        case engine::PlatformKind::Android:
            return sdk.AddComponent<Hublane::PlatformAndroid>();
        case engine::PlatformKind::Editor:
        case engine::PlatformKind::Desktop:
            // Editor and desktop leave the switch and share the editor bridge below, as would a
            // kind that has no case.
            break;
    }
    return sdk.AddComponent<Hublane::PlatformEditor>();
}

}  // namespace

std::string Hublane::ArgText(const Arg& arg) {
    if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&arg)) return engine::Numbers::RoundTrip(*f);
    return std::get<std::string>(arg);
}

// Both handles must resolve for the quick return. While the bridge is being created, platform
// isn't set yet, so a factory or bridge that calls the facade from its own creation would land
// here again and start another object.
Hublane::Platform* Hublane::instance() {
    FacadeState& f = F();
    if (f.callbackReceiver && f.platform) return f.platform.get();
    // An object whose bridge was taken off goes at the frame's end; a whole new one takes its place.
    if (f.callbackReceiver) engine::Object::Destroy(f.callbackReceiver.get());
    engine::Object* sdk = engine::Object::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(sdk);
    f.callbackReceiver = sdk;
    Log::Info("HublaneSDK initializing for platform " + engine::RuntimePlatform::name());
    Platform* bridge = f.bridgeFactory ? f.bridgeFactory(*sdk) : PlatformBridge(*sdk);
    // A factory may return null; the editor bridge then steps in, so the lines below can use the
    // pointer without a check.
    if (!bridge) bridge = sdk->AddComponent<PlatformEditor>();
    f.platform = bridge;
    sdk->AddComponent<engine::InputDeviceManager>();
    bridge->joypadManager = sdk->AddComponent<HLJoypadManager>();
    // The handler is stored on the bridge, so a replacement bridge starts with this default again
    // and a callback set through SetVolumeCallback has to be set anew.
    if (!f.masterVolumeHandler) f.masterVolumeHandler = [](float v) { ApplyMasterVolume(v); };
    bridge->OnSetVolume = f.masterVolumeHandler;
    return bridge;
}

engine::Object* Hublane::callbackReceiver() {
    return F().callbackReceiver.get();
}

void Hublane::ApplyMasterVolume(float master) {
    // The listener is set before the settings are looked up, so the master volume takes effect
    // even when the settings or the mixer are absent.
    engine::AudioListener::setVolume(master);
    Log::Info("Setting master volume to " + engine::Numbers::RoundTrip(master));
    const std::optional<HublaneSettings> settings = HublaneSettings::Get();
    if (!settings) {
        Log::Error("No HublaneSettings!");
        return;
    }
    engine::AudioMixer* mixer = settings->Mixer();
    if (!mixer) {
        Log::Error("No mixer specified in HublaneSettings!");
        return;
    }
    const float silent = engine::AudioMixer::kSilentDecibels;
    // The attenuation is linear in decibels: volume 1 gives 0, 0.25 gives three quarters of
    // kSilentDecibels, and 0 gives all of it. The master value plays no part, since the listener
    // already carries it. A parameter that can't be set is logged and the other one is still
    // tried.
    if (!mixer->SetFloat(settings->mixerMusicAttn, (1 - GameMusicVolume()) * silent))
        Log::Error("Mixer does not expose parameter [" + settings->mixerMusicAttn +
                   "] for music attenuation");
    if (!mixer->SetFloat(settings->mixerSoundFxAttn, (1 - GameSoundFxVolume()) * silent))
        Log::Error("Mixer does not expose parameter [" + settings->mixerSoundFxAttn +
                   "] for sound effect attenuation");
}

void Hublane::SendTypedEvent(TypedEvent event) {
    // The line is built before the event is moved into the queue. An event "start" with the
    // parameter level 3 logs "analytics: start level=3".
    std::string line = "analytics: " + event.name;
    for (const auto& [name, value] : event.parameters) line += " " + name + "=" + value;
    Log::Info(line);
    std::deque<TypedEvent>& kept = F().typedEvents;
    kept.push_back(std::move(event));
    // One event comes in per call, so dropping one is enough to hold the limit: the 257th pushes
    // out the first.
    if (kept.size() > kTypedEventsKept) kept.pop_front();
}

const std::deque<Hublane::TypedEvent>& Hublane::typedEvents() {
    // This is the live queue, not a copy: later events and ResetForTests change what the caller
    // sees through it.
    return F().typedEvents;
}

std::string Hublane::GetExperiment(const std::string& id, const std::string& control) {
    // Like the other forwarders, this goes through instance(), so even a plain log call can be the
    // one that creates the SDK object.
    return instance()->GetExperiment(id, control);
}

void Hublane::LogInfo(const std::string& message) {
    instance()->LogInfo(message);
}

void Hublane::LogDebug(const std::string& message) {
    instance()->LogDebug(message);
}

void Hublane::LogError(const std::string& message, const std::exception* exception) {
    instance()->LogError(message, exception);
}

void Hublane::Event(const std::string& tag, const Args& args) {
    instance()->Event(tag, args);
}

void Hublane::LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                       const std::string& string2, const std::string& string3) {
    instance()->LogEvent(type, int1, int2, int3, string1, string2, string3);
}

void Hublane::ShowAd(const std::string& tag, std::function<void()> complete) {
    instance()->ShowAd(tag, std::move(complete));
}

void Hublane::SetIconSize(IconSize size) {
    instance()->SetIconSize(size);
}

bool Hublane::CheatMode() {
    return instance()->CheatMode();
}

bool Hublane::ScreenshotMode() {
    return instance()->ScreenshotMode();
}

void Hublane::RequestReview() {
    instance()->RequestReview();
}

bool Hublane::RequestReviewIfRelevant() {
    return instance()->RequestReviewIfRelevant();
}

void Hublane::OpenMoreGames() {
    instance()->OpenMoreGames();
}

float Hublane::GameMusicVolume() {
    return instance()->GameMusicVolume();
}

void Hublane::GameMusicVolume(float volume) {
    instance()->GameMusicVolume(volume);
}

float Hublane::GameSoundFxVolume() {
    return instance()->GameSoundFxVolume();
}

void Hublane::GameSoundFxVolume(float volume) {
    instance()->GameSoundFxVolume(volume);
}

void Hublane::Share(const std::string& caption, const std::string& text, const std::string& imagePath) {
    instance()->Share(caption, text, imagePath);
}

void Hublane::SetVolumeCallback(std::function<void(float)> onSetVolume) {
    instance()->OnSetVolume = std::move(onSetVolume);
}

HLJoypadState Hublane::joypad() {
    HLJoypadManager* manager = instance()->joypadManager.get();
    // Without a manager the caller gets a default state, which reads as disconnected with nothing
    // pressed.
    return manager ? manager->activeJoypad() : HLJoypadState{};
}

std::vector<HLJoypadState> Hublane::joypads() {
    HLJoypadManager* manager = instance()->joypadManager.get();
    // The fallback holds one disconnected pad instead of an empty list, so reading the first
    // element works there too.
    return manager ? manager->joypads() : std::vector<HLJoypadState>{HLJoypadState{}};
}

void Hublane::RegisterJoypadCallback(std::function<void(const HLJoypadEvent&)> callback,
                                     const std::string& name) {
    // Without a manager the callback is dropped, not kept for a later one.
    if (HLJoypadManager* manager = instance()->joypadManager.get())
        manager->RegisterJoypadCallback(std::move(callback), name);
}

void Hublane::UnregisterJoypadCallback(const std::string& name) {
    if (HLJoypadManager* manager = instance()->joypadManager.get()) manager->UnregisterJoypadCallback(name);
}

void Hublane::UseBridge(BridgeFactory factory) {
    // Only the factory changes here. A bridge that already exists stays in use until its object is
    // gone or ResetForTests lets go of it.
    F().bridgeFactory = std::move(factory);
}

// Lets go of the handles without calling Destroy on the object, so the next use builds a new one.
// The bridge factory is cleared as well, and a harness has to call UseBridge again after a reset.
void Hublane::ResetForTests() {
    FacadeState& f = F();
    f.callbackReceiver.reset();
    f.platform.reset();
    f.masterVolumeHandler = nullptr;
    f.bridgeFactory = nullptr;
    f.typedEvents.clear();
}
