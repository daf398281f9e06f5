/*
 * Advances the static frame clock and reads the system calendar clock. Once per frame BeginFrame
 * picks a step, either the set virtual one or the time measured since the last frame, and adds it
 * to the running totals. Real time takes the step whole, while game time takes it capped and
 * scaled. The moment of the last measured frame lives in file-level variables that mean something
 * only while their flag is set.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_lastFrame;
bool g_haveLastFrame = false;
// Upper bound of one frame's scaled step, as engines clamp long stalls.
constexpr double kMaximumDeltaTime = 0.3333333f;

DateTime SystemNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    DateTime dt;
    // std::tm counts years from 1900 and months from 0, so both are shifted to calendar numbers.
    dt.year = local.tm_year + 1900;
    dt.month = local.tm_mon + 1;
    dt.day = local.tm_mday;
    dt.hour = local.tm_hour;
    dt.minute = local.tm_min;
    dt.second = local.tm_sec;
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    dt.millisecond = int((sinceEpoch / 1000000) % 1000);
    // 0001-01-01 to 1970-01-01 is 621355968000000000 ticks of 100 ns.
    dt.ticks = 621355968000000000LL + sinceEpoch / 100;
    return dt;
}

}  // namespace

void Time::UseVirtualClock(float step) {
    virtual_ = true;
    // Zero, a negative number and NaN all fail the test and give 1/60 s, so virtual time cannot
    // stand still or run backwards.
    virtualStep_ = step > 0 ? step : 1.0f / 60.0f;
}

void Time::UseRealClock() {
    virtual_ = false;
    // Without this, the first real frame could count all the time since an earlier real frame as
    // one step.
    g_haveLastFrame = false;
}

void Time::BeginFrame() {
    double step;
    if (virtual_) {
        step = virtualStep_;
    } else {
        auto now = Clock::now();
        step = g_haveLastFrame ? std::chrono::duration<double>(now - g_lastFrame).count() : 0.0;
        g_lastFrame = now;
        g_haveLastFrame = true;
    }
    if (frameCount_ == 0 && !virtual_) step = 0.0;
    realtime_ += step;
    unscaledTime_ += step;
    unscaledDeltaTime_ = float(step);
    // The cap comes before the scale: a 2 s stall at scale 0.5 moves game time by about 0.167 s,
    // though realtime_ gains the full 2 s.
    float scaled = float(std::min(step, kMaximumDeltaTime)) * timeScale_;
    deltaTime_ = scaled;
    time_ += scaled;
    ++frameCount_;
}

DateTime Time::Now() {
    return SystemNow();
}

void Time::Reset() {
    timeScale_ = 1.0f;
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    time_ = unscaledTime_ = realtime_ = levelLoadTime_ = 0.0;
    frameCount_ = 0;
    fixedDeltaTime_ = 0.02f;
    virtual_ = true;
    virtualStep_ = 1.0f / 60.0f;
    g_haveLastFrame = false;
}

namespace {
const ResetRegistration kReset{"Clock", ResetScope::Process, [] { Time::Reset(); }};
}  // namespace

}  // namespace engine
