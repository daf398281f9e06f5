#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// What the gesture recogniser reports. Positions and distances are in screen pixels (origin bottom left,
// y up), angles in degrees (counter-clockwise positive).
enum class GesturePhase { Started, Updated, Ended };

struct TapGesture {
    Vector2 position;
    bool isMouse = false;
    int index = 0;  // the mouse button, or the finger id
};

// A one-finger or mouse drag (any button), or a drag of two or more fingers moving together.
struct DragGesture {
    GesturePhase phase = GesturePhase::Started;
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta;      // movement since the previous event (at the start: since the press)
    Vector2 totalMove;  // from the start position
    bool isMouse = false;
    int index = 0;  // the mouse button, or the (first) finger id
    int fingerCount = 1;
};

struct PinchGesture {
    GesturePhase phase = GesturePhase::Started;
    Vector2 position;  // between the two fingers
    // Change of the distance between the fingers since the previous event, positive when they spread.
    // Handlers may change it: later handlers see the changed value.
    float magnitude = 0.0f;
    float gap = 0.0f;  // the distance between the fingers now
};

struct RotateGesture {
    GesturePhase phase = GesturePhase::Started;
    Vector2 position;
    float magnitude = 0.0f;   // turn of the line between the fingers since the previous event
    float totalAngle = 0.0f;  // since the gesture began
};

enum class SwipeDirection { Right, Left, Up, Down };

// A quick drag released within the swipe time; reported after the drag's end.
struct SwipeGesture {
    Vector2 startPosition;
    Vector2 move;
    float velocity = 0.0f;  // pixels per second
    SwipeDirection direction = SwipeDirection::Right;
    bool isMouse = false;
    int index = 0;
};

}  // namespace engine
