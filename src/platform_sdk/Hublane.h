#pragma once
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Object;
}
struct HLJoypadState;
struct HLJoypadEvent;

// The one entry point to the subscription platform's SDK. On first use it makes the persistent object
// "HublaneSDK", which carries the running platform's bridge and the gamepad manager, and installs the
// master-volume handler; every operation then forwards to the bridge.
class Hublane {
public:
    Hublane() = delete;

    enum class IconSize { Small = 1, Large = 2 };

    class Platform;
    class PlatformEditor;
    class PlatformIOS;
    class PlatformAndroid;

    // A boxed argument of an event tag.
    using Arg = std::variant<int, float, std::string>;
    using Args = std::vector<Arg>;
    static std::string ArgText(const Arg& arg);

    // The bridge, made on first use (and again after its object was destroyed).
    static Platform* instance();
    // The persistent object of the SDK; none before the first use.
    static engine::Object* callbackReceiver();

    static std::string GetExperiment(const std::string& id, const std::string& control);
    static void LogInfo(const std::string& message);
    static void LogDebug(const std::string& message);
    static void LogError(const std::string& message, const std::exception* exception = nullptr);
    // An analytics event tag with its arguments (most tags have none; a queued battle tag its number).
    static void Event(const std::string& tag, const Args& args = {});
    static void Event(const std::string& tag, float value) { Event(tag, Args{value}); }
    static void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                         const std::string& string2, const std::string& string3);
    // A typed analytics event: its name and its parameters, each a name and a text (numbers in decimal),
    // for the analytics binding. This platform has none: the event is logged and the last kTypedEventsKept
    // are kept so that they can be seen.
    struct TypedEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    static constexpr size_t kTypedEventsKept = 256;
    static void SendTypedEvent(TypedEvent event);
    static const std::deque<TypedEvent>& typedEvents();
    // Shows the advert for the tag; `complete` runs once on the main thread when it is over.
    static void ShowAd(const std::string& tag, std::function<void()> complete);
    static void SetIconSize(IconSize size);
    static bool CheatMode();
    static bool ScreenshotMode();
    static void RequestReview();
    // Asks for a store review when the platform sees fit; false when nothing was asked.
    static bool RequestReviewIfRelevant();
    static void OpenMoreGames();
    // The music and sound-effect volumes, 0 to 1, which the platform holds for the game.
    static float GameMusicVolume();
    static void GameMusicVolume(float volume);
    static float GameSoundFxVolume();
    static void GameSoundFxVolume(float volume);
    static void Share(const std::string& caption, const std::string& text, const std::string& imagePath);
    // Replaces the bridge's volume handler (and with it the master-volume handler).
    static void SetVolumeCallback(std::function<void(float)> onSetVolume);

    static HLJoypadState joypad();
    static std::vector<HLJoypadState> joypads();
    static void RegisterJoypadCallback(std::function<void(const HLJoypadEvent&)> callback,
                                       const std::string& name);
    static void UnregisterJoypadCallback(const std::string& name);

    // The master-volume handler: the listener at `master`, the mixer's music and effect attenuations after
    // the two game volumes.
    static void ApplyMasterVolume(float master);

    // The bridge that the next creation of the SDK object adds, in place of the running platform's: a
    // harness runs the game's code against another bridge. Null restores the platform's choice.
    using BridgeFactory = std::function<Platform*(engine::Object& sdkObject)>;
    static void UseBridge(BridgeFactory factory);

    static void ResetForTests();
};
