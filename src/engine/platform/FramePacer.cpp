#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::Wait(std::chrono::nanoseconds budget) {
    Clock::time_point now = Clock::now();
    if (started_ && now < deadline_) {
        std::this_thread::sleep_until(deadline_);
        // The next pass counts from the deadline, not from a late wake-up, so the rate does not drift.
        now = deadline_;
    }
    deadline_ = now + budget;
    started_ = true;
}

}  // namespace engine
