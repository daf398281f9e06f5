#pragma once
#include <cstdint>

namespace engine {

// Calendar date and time of the system clock, with .NET-style 100 ns ticks since 0001-01-01.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int64_t ticks = 0;
};

// The frame clock. Windowed runs take real elapsed time per frame; headless runs and tests use a virtual
// clock that advances by a set step, so "run 90 frames" means the same on every machine.
class Time {
public:
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    static float deltaTime() { return deltaTime_; }                  // scaled frame step
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }  // real frame step
    static float time() { return float(time_); }                     // scaled game time
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return float(unscaledTime_); }
    static float realtimeSinceStartup() { return float(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static float timeSinceLevelLoad() { return float(time_ - levelLoadTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }

    // Virtual clock: every frame advances real time by `step` seconds.
    static void UseVirtualClock(float step);
    // Real clock: every frame advances by the measured wall-clock time.
    static void UseRealClock();
    static bool isVirtual() { return virtual_; }

    // Called by the frame loop at the start of every frame.
    static void BeginFrame();
    // Called when a scene finishes loading.
    static void MarkLevelLoaded() { levelLoadTime_ = time_; }

    // The system calendar clock.
    static DateTime Now();

    // Back to time zero, scale 1, virtual clock at 1/60 s (tests).
    static void Reset();

private:
    static inline float timeScale_ = 1.0f;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline double levelLoadTime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline bool virtual_ = true;
    static inline float virtualStep_ = 1.0f / 60.0f;
};

}  // namespace engine
