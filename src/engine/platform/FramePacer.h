#pragma once
#include <chrono>

namespace engine {

// Holds a loop to at most one pass per budget by sleeping out what is left of each pass: the window's
// frame cap where the display does not wait for its vertical blank. A pass that ran over its budget is
// not made up for by shorter ones after it.
class FramePacer {
public:
    // Sleeps until `budget` has passed since the previous call ended (not on the first call).
    void Wait(std::chrono::nanoseconds budget);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline_{};
    bool started_ = false;
};

}  // namespace engine
