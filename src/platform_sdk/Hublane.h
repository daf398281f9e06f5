#pragma once
#include <string>

// The facade of the subscription platform's SDK, as far as the campaign uses it.
class Hublane {
public:
    Hublane() = delete;

    // The platform's tester cheat flag; true only once the platform bridge has reported it.
    static bool CheatMode() { return cheatModeReported(); }
    static void ReportCheatMode(bool on) { cheatModeReported() = on; }

    // Sends an analytics event tag to the platform bridge; the phone platform's bridge drops it, and
    // without a bridge there is nothing to send it to.
    static void Event(const std::string&) {}

private:
    static bool& cheatModeReported() {
        static bool on = false;
        return on;
    }
};
