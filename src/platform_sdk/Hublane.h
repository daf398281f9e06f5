#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The facade of the subscription platform's SDK. On the desktop there is no platform behind it: events
// are dropped, and the requests the game makes of the platform's overlay are kept so that they can be
// seen (by tests, and by a platform bridge later).
class Hublane {
public:
    Hublane() = delete;

    enum class IconSize { Small = 1, Large = 2 };

    // The platform's tester cheat flag; true only once the platform bridge has reported it.
    static bool CheatMode() { return cheatModeReported(); }
    static void ReportCheatMode(bool on) { cheatModeReported() = on; }

    // An analytics event as it was handed to the bridge: the tag and its one number, when it has one.
    struct SentEvent {
        std::string tag;
        std::optional<float> value;
    };

    // Sends an analytics event tag to the platform bridge, without or with one number. The phone
    // platform's bridge drops them, and without a bridge there is nothing to send them to; the last
    // kSentEventsKept are kept so that they can be seen.
    static void Event(const std::string& tag);
    static void Event(const std::string& tag, float value);
    static constexpr size_t kSentEventsKept = 256;
    static const std::deque<SentEvent>& sentEvents();

    // A typed event: its name and its parameters, each a name and a text (numbers in decimal). It goes
    // where the tags go (nowhere on this platform); the last kSentEventsKept are kept so that they can be
    // seen.
    struct TypedEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    static void SendTypedEvent(TypedEvent event);
    static const std::deque<TypedEvent>& typedEvents();
    // The platform's own typed event: a type with three numbers and three texts, sent as the typed event of
    // that name whose parameters are "int1" to "int3" and "string1" to "string3".
    static void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                         const std::string& string2, const std::string& string3);

    // Sets the size of the platform's overlay icon.
    // The music and sound-effect volumes (0 to 1), which the platform holds for the game. Without a
    // platform behind the facade they are kept in the settings store (so they outlast the process once
    // it is saved) and set on the audio categories "Music" and "SFX"; out-of-range values are clamped.
    static float GameMusicVolume();
    static void GameMusicVolume(float volume);
    static float GameSoundFxVolume();
    static void GameSoundFxVolume(float volume);
    // Sets both stored volumes on the audio categories (after the audio manager was made).
    static void ApplyVolumes();

    static void SetIconSize(IconSize size);
    // The size last set; none before the first call.
    static std::optional<IconSize> iconSize();

    // Asks the platform to show the advert for the tag and runs `done` on the main thread once it has
    // closed. Without a platform there is no advert: `done` runs at once. The tags asked for are kept.
    static void ShowAd(const std::string& tag, const std::function<void()>& done);
    static const std::deque<std::string>& adsShown();
    // Asks the platform to prompt for a store review when it sees fit; false when nothing was asked.
    static bool RequestReviewIfRelevant();
    static int reviewRequests();

    static void ResetForTests();

private:
    static bool& cheatModeReported() {
        static bool on = false;
        return on;
    }
};
