#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/GestureTypes.h"

namespace engine {

struct Touch;

// Turns the frame's input state (Input) into gestures: taps, drags of one finger or any mouse button,
// drags of several fingers, pinches, two-finger rotations and swipes. One recogniser exists, made on first
// use on an object kept across scene loads; it polls Input in its update, so handlers run during the
// frame's updates.
//
// A press becomes a drag once it strays more than moveTolerance pixels from where it began; a release
// before that, within tapMaxDuration, is a tap. While touches are down the mouse is ignored, and once a
// second finger has come down no one-finger gesture starts until every finger is lifted.
class GestureRecognizer : public Component {
public:
    static GestureRecognizer& Instance();
    static GestureRecognizer* Existing();

    GestureEvent<TapGesture> onTap;
    GestureEvent<DragGesture> onDrag;
    GestureEvent<DragGesture> onMultiFingerDrag;
    GestureEvent<PinchGesture> onPinch;
    GestureEvent<RotateGesture> onRotate;
    GestureEvent<SwipeGesture> onSwipe;

    float moveTolerance = 10.0f;     // pixels
    float tapMaxDuration = 0.5f;     // seconds of real time
    float swipeMinDistance = 50.0f;  // pixels
    float swipeMaxDuration = 0.5f;   // seconds of real time
    float pinchThreshold = 5.0f;     // pixels of change in the fingers' distance before a pinch begins
    float rotateThreshold = 5.0f;    // degrees of turn before a rotation begins

protected:
    void Update() override;

private:
    enum class Mode { Idle, Single, Multi, WaitForAllUp };

    struct Press {
        bool isMouse = false;
        int index = 0;
        Vector2 start, last;
        double startTime = 0;
        bool dragging = false;
    };

    struct TwoFinger {
        int a = 0, b = 0;  // finger ids
        Vector2 startCentre, lastCentre, centre;
        float startGap = 0, lastGap = 0;
        float startAngle = 0, lastAngle = 0, turned = 0;
        bool pinching = false, rotating = false, dragging = false;
    };

    void UpdateTouches();
    void UpdateMouse();
    void BeginPress(bool isMouse, int index, Vector2 position);
    void MovePress(Vector2 position);
    void ReleasePress(Vector2 position);
    void CancelPress();
    void BeginTwoFinger(const Touch& a, const Touch& b);
    void MoveTwoFinger(Vector2 pa, Vector2 pb);
    void EndTwoFinger();
    DragGesture PressDrag(GesturePhase phase, Vector2 position, Vector2 delta) const;

    Mode mode_ = Mode::Idle;
    Press press_;
    TwoFinger two_;
};

}  // namespace engine
