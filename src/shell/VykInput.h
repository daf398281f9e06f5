#pragma once
#include "engine/math/Vector3.h"

// Process-wide filter over the touch screen (and the mouse on desktop) for the planning tools. A press
// counts only once the finger has rested for `timeDelay`; while two or more fingers are down the
// pointer is ignored; how far the finger moved tells a tap from a drag. Times are VykTimer readings,
// positions screen pixels. The caller runs Tick once per frame before reading.
class VykInput {
public:
    static inline float timeDelay = 0.15f;
    static inline float timeFirstFingerDown = 0;
    static inline int frameDelay = 2;
    static inline int frameFirstFingerDown = 0;
    static inline bool multipleFingersDown = false;
    static inline float lastSingleFingerTime = 0;
    static inline int lastSingleFingerFrame = 0;
    static inline engine::Vector3 positionOnDown;
    static inline engine::Vector3 lastPosition;
    static inline engine::Vector3 fingerOneDelta;  // last position minus current position, this tick
    static inline int framesDeltaWasZero = 0;
    static inline float durationDeltaWasZero = 0;
    static inline engine::Vector3 fingerOneDeltaDuringDelay;      // summed over the first frameDelay frames
    static inline engine::Vector3 fingerOneDeltaDuringDelayTime;  // summed over the first timeDelay seconds
    static inline float maxMoveDistanceDuringDelay = 10;          // pixels per axis beyond which it is a drag
    static inline bool wasHoveredObject = false;                  // the press began over a UI widget
    static inline bool mouseButtonDown = false;
    static inline bool mouseButtonWasDown = false;
    static inline bool didMouseMove = false;

    static void Tick();

    // True in exactly one frame per press: the one in which it has lasted timeDelay.
    static bool GetMouseButtonDown();
    // A single finger is down this frame, no second finger has joined, and the press has lasted timeDelay.
    static bool GetMouseButton();
    // The frame right after the last single-finger frame, unless a second finger joined.
    static bool GetMouseButtonUp();
    static bool FingerMovedOnFirstDown();
    static bool FingerMovedSinceFirstDown();

    // Back to the start-up state (tests).
    static void ResetStatics();
};
