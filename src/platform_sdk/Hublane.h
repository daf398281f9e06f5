#pragma once
#include <optional>
#include <string>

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

    // Sends an analytics event tag to the platform bridge; the phone platform's bridge drops it, and
    // without a bridge there is nothing to send it to.
    static void Event(const std::string&) {}

    // Sets the size of the platform's overlay icon.
    static void SetIconSize(IconSize size);
    // The size last set; none before the first call.
    static std::optional<IconSize> iconSize();

    static void ResetForTests();

private:
    static bool& cheatModeReported() {
        static bool on = false;
        return on;
    }
};
