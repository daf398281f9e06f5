#pragma once

// Process-wide real-time clock. It advances once per rendered frame by the real time since its last
// tick, capped at 1 s, and ignores the global time scale, so planning tools, the HUD and cameras keep
// moving while the game is nearly stopped.
class VykTimer {
public:
    static inline float deltaTimePriv = 0;  // step of the current frame, seconds
    static inline int lastFrameChecked = 0;
    static inline float lastFrameTime = 0;  // real time at the last tick; 0 means never ticked
    static inline float time = 0;           // sum of all steps: the clock's reading

    // Advances the clock; further calls in the same frame do nothing.
    static void Tick();
    // Ticks, then gives the step of the current frame (0 to 1 s).
    static float deltaTime();

    // Back to the start-up state (tests).
    static void ResetStatics();
};
