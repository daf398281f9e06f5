/*
 * Turns each frame's touches or mouse state into tap, drag, swipe, pinch and rotate events. Update
 * picks the touch or mouse path, and a mode says what is being tracked: nothing, one press, a pair
 * of fingers, or fingers that must all lift first. A mouse button and a single finger share the
 * same press state and the same begin, move, release and cancel steps. Movement has to pass a
 * threshold before a continuous gesture starts, and one that started is later closed with an Ended
 * event.
 */
#include "engine/input/GestureRecognizer.h"

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Ref<GestureRecognizer>& InstanceRef() {
    static Ref<GestureRecognizer> instance;
    return instance;
}

bool IsDown(const Touch& t) {
    return t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled;
}

// Also finds touches that ended this frame, so callers check IsDown themselves. Null means the
// finger is not reported at all.
const Touch* FindTouch(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// The order of the two points matters: swapping them turns the angle by half a circle.
float AngleOf(Vector2 from, Vector2 to) {
    return Mathf::Atan2Deg(to.y - from.y, to.x - from.x);
}

}  // namespace

// Created on first use, on an object kept across scene loads.
GestureRecognizer& GestureRecognizer::Instance() {
    if (GestureRecognizer* existing = Existing()) return *existing;
    Object* host = Object::Create("GestureRecognizer");
    Object::DontDestroyOnLoad(host);
    GestureRecognizer* recognizer = host->AddComponent<GestureRecognizer>();
    InstanceRef() = recognizer;
    return *recognizer;
}

// One already queued for destruction counts as absent, so Instance then builds a replacement.
GestureRecognizer* GestureRecognizer::Existing() {
    GestureRecognizer* g = InstanceRef().get();
    return g && !g->destroyPending() ? g : nullptr;
}

void GestureRecognizer::Update() {
    const bool touching = !Input::touches().empty();
    const bool mousePress = mode_ == Mode::Single && press_.isMouse;
    if (touching && mousePress) CancelPress();  // fingers take over from the mouse
    // A touch mode left from earlier frames comes here even with no touches reported, so a
    // vanished finger still gets its gesture closed.
    if (touching || (mode_ != Mode::Idle && !mousePress)) {
        UpdateTouches();
    } else {
        UpdateMouse();
    }
}

void GestureRecognizer::UpdateTouches() {
    const std::vector<Touch>& touches = Input::touches();
    std::vector<const Touch*> down;
    for (const Touch& t : touches)
        if (IsDown(t)) down.push_back(&t);

    switch (mode_) {
        case Mode::Idle:
        case Mode::WaitForAllUp:
            if (mode_ == Mode::WaitForAllUp) {
                // Returns even when this switches to Idle, so a new press begins on the next frame
                // at the earliest. Until all fingers lift, a finger left over from a gesture
                // cannot start another.
                if (down.empty()) mode_ = Mode::Idle;
                return;
            }
            if (down.size() >= 2) {
                BeginTwoFinger(*down[0], *down[1]);
            } else if (down.size() == 1) {
                BeginPress(false, down[0]->fingerId, down[0]->position);
                MovePress(down[0]->position);
            } else if (touches.size() == 1 && touches[0].phase == Touch::Phase::Ended) {
                // Down and up within one frame: a tap that was never seen held.
                BeginPress(false, touches[0].fingerId, touches[0].position);
                ReleasePress(touches[0].position);
            }
            return;
        case Mode::Single: {
            // A second finger ends a running drag without a tap or swipe, then both fingers start
            // afresh as a pair.
            if (down.size() >= 2) {
                CancelPress();
                BeginTwoFinger(*down[0], *down[1]);
                return;
            }
            const Touch* finger = FindTouch(press_.index);
            if (!finger) {  // vanished without an end: no gesture from it
                CancelPress();
                mode_ = down.empty() ? Mode::Idle : Mode::WaitForAllUp;
            } else if (IsDown(*finger)) {
                MovePress(finger->position);
            } else {
                ReleasePress(finger->position);
                // ReleasePress has just set Idle, so this must come after it; otherwise the
                // remaining finger would begin a new press next frame.
                if (!down.empty()) mode_ = Mode::WaitForAllUp;
            }
            return;
        }
        case Mode::Multi: {
            // The pair is fixed by finger id, so further fingers are ignored, and losing either of
            // the two ends the gesture.
            const Touch* a = FindTouch(two_.a);
            const Touch* b = FindTouch(two_.b);
            if (a && b && IsDown(*a) && IsDown(*b)) {
                MoveTwoFinger(a->position, b->position);
                return;
            }
            EndTwoFinger();
            mode_ = down.empty() ? Mode::Idle : Mode::WaitForAllUp;
            return;
        }
    }
}

void GestureRecognizer::UpdateMouse() {
    Vector2 pointer{Input::mousePosition().x, Input::mousePosition().y};
    if (mode_ == Mode::Idle) {
        // The lowest-numbered button wins when several go down together, and it alone is followed
        // until release. The code then goes on to the release check, so a click that starts and
        // ends within one frame still counts.
        for (int button = 0; button < 3; ++button)
            if (Input::GetMouseButtonDown(button)) {
                BeginPress(true, button, pointer);
                break;
            }
        if (mode_ == Mode::Idle) return;
    }
    if (mode_ != Mode::Single) return;
    // The second test ends the press when the button is no longer held, even if no release was
    // reported.
    if (Input::GetMouseButtonUp(press_.index) || !Input::GetMouseButton(press_.index)) {
        ReleasePress(pointer);
    } else {
        MovePress(pointer);
    }
}

DragGesture GestureRecognizer::PressDrag(GesturePhase phase, Vector2 position, Vector2 delta) const {
    return DragGesture{phase,        position, press_.start, delta, position - press_.start, press_.isMouse,
                       press_.index, 1};
}

void GestureRecognizer::BeginPress(bool isMouse, int index, Vector2 position) {
    mode_ = Mode::Single;
    press_ = Press{isMouse, index, position, position, Time::realtimeAsDouble(), false};
}

// The first event carries the whole distance from the start, so the deltas add up to the total.
// With a tolerance of 10, moving from x = 0 to 8 raises nothing, 12 raises Started with delta 12,
// and 15 raises Updated with delta 3.
void GestureRecognizer::MovePress(Vector2 position) {
    if (!press_.dragging) {
        if (Vector2::Distance(position, press_.start) <= moveTolerance) return;
        press_.dragging = true;
        press_.last = position;
        DragGesture g = PressDrag(GesturePhase::Started, position, position - press_.start);
        onDrag.Raise(g);
        return;
    }
    if (position == press_.last) return;
    DragGesture g = PressDrag(GesturePhase::Updated, position, position - press_.last);
    press_.last = position;
    onDrag.Raise(g);
}

void GestureRecognizer::ReleasePress(Vector2 position) {
    // The final position is applied first, so a jump in the release frame makes this a drag and
    // not a tap.
    MovePress(position);
    mode_ = Mode::Idle;
    const double duration = Time::realtimeAsDouble() - press_.startTime;
    if (!press_.dragging) {
        // A still press held longer than this raises nothing.
        if (duration <= tapMaxDuration) {
            TapGesture tap{position, press_.isMouse, press_.index};
            onTap.Raise(tap);
        }
        return;
    }
    DragGesture end = PressDrag(GesturePhase::Ended, position, {});
    onDrag.Raise(end);
    Vector2 move = position - press_.start;
    // A swipe comes in addition to the drag, after its Ended event. If the limits allow it, a move
    // of (120, -50) in 0.2 s is 130 long, goes Right because 120 >= 50, and has velocity 650.
    // Equal parts count as horizontal.
    if (duration <= swipeMaxDuration && move.magnitude() >= swipeMinDistance) {
        SwipeDirection direction = std::fabs(move.x) >= std::fabs(move.y)
                                       ? (move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                                       : (move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
        // At least one millisecond is assumed, which avoids dividing by zero when press and
        // release share a frame.
        float velocity = move.magnitude() / float(std::max(duration, 1e-3));
        SwipeGesture swipe{press_.start, move, velocity, direction, press_.isMouse, press_.index};
        onSwipe.Raise(swipe);
    }
}

// Closes a started drag at its last reported position, with zero delta. No tap or swipe follows.
void GestureRecognizer::CancelPress() {
    if (press_.dragging) {
        DragGesture end = PressDrag(GesturePhase::Ended, press_.last, {});
        onDrag.Raise(end);
    }
    press_.dragging = false;
    mode_ = Mode::Idle;
}

void GestureRecognizer::BeginTwoFinger(const Touch& a, const Touch& b) {
    mode_ = Mode::Multi;
    two_ = TwoFinger{};
    two_.a = a.fingerId;
    two_.b = b.fingerId;
    two_.startCentre = two_.lastCentre = two_.centre = (a.position + b.position) * 0.5f;
    two_.startGap = two_.lastGap = Vector2::Distance(a.position, b.position);
    two_.startAngle = two_.lastAngle = AngleOf(a.position, b.position);
    MoveTwoFinger(a.position, b.position);
}

// Pinch, rotation and shared drag are tracked independently, each with its own threshold, so one
// call can raise all three, in that order.
void GestureRecognizer::MoveTwoFinger(Vector2 pa, Vector2 pb) {
    const Vector2 centre = (pa + pb) * 0.5f;
    const float gap = Vector2::Distance(pa, pb);
    const float angle = AngleOf(pa, pb);

    // With a starting gap of 100 and a threshold of 20, a gap of 115 raises nothing, 125 raises
    // Started with delta 25, and 130 then raises Updated with delta 5.
    if (!two_.pinching && std::fabs(gap - two_.startGap) > pinchThreshold) {
        two_.pinching = true;
        PinchGesture g{GesturePhase::Started, centre, gap - two_.startGap, gap};
        two_.lastGap = gap;
        onPinch.Raise(g);
    } else if (two_.pinching && gap != two_.lastGap) {
        PinchGesture g{GesturePhase::Updated, centre, gap - two_.lastGap, gap};
        two_.lastGap = gap;
        onPinch.Raise(g);
    }

    if (!two_.rotating) {
        // The wrapped difference is needed because angles jump at half a circle: from 170 to -170
        // is a turn of 20, not -340.
        const float turned = Mathf::DeltaAngle(two_.startAngle, angle);
        if (std::fabs(turned) > rotateThreshold) {
            two_.rotating = true;
            two_.turned = turned;
            two_.lastAngle = angle;
            RotateGesture g{GesturePhase::Started, centre, turned, two_.turned};
            onRotate.Raise(g);
        }
    } else if (angle != two_.lastAngle) {
        // Summed step by step, so turns past half a circle keep counting.
        const float step = Mathf::DeltaAngle(two_.lastAngle, angle);
        two_.turned += step;
        two_.lastAngle = angle;
        RotateGesture g{GesturePhase::Updated, centre, step, two_.turned};
        onRotate.Raise(g);
    }

    auto drag = [&](GesturePhase phase, Vector2 delta) {
        DragGesture g{phase, centre, two_.startCentre, delta, centre - two_.startCentre, false, two_.a, 2};
        // Callers work out the delta from the old centre before this line replaces it.
        two_.lastCentre = centre;
        onMultiFingerDrag.Raise(g);
    };
    two_.centre = centre;
    if (!two_.dragging && Vector2::Distance(centre, two_.startCentre) > moveTolerance) {
        two_.dragging = true;
        drag(GesturePhase::Started, centre - two_.startCentre);
    } else if (two_.dragging && centre != two_.lastCentre) {
        drag(GesturePhase::Updated, centre - two_.lastCentre);
    }
}

// Raises Ended only for the kinds that started. The mode is left for the caller to set.
void GestureRecognizer::EndTwoFinger() {
    if (two_.pinching) {
        PinchGesture g{GesturePhase::Ended, two_.lastCentre, 0.0f, two_.lastGap};
        onPinch.Raise(g);
    }
    if (two_.rotating) {
        RotateGesture g{GesturePhase::Ended, two_.lastCentre, 0.0f,
                        Mathf::DeltaAngle(two_.startAngle, two_.lastAngle)};
        onRotate.Raise(g);
    }
    if (two_.dragging) {
        DragGesture g{GesturePhase::Ended,
                      two_.lastCentre,
                      two_.startCentre,
                      {},
                      two_.lastCentre - two_.startCentre,
                      false,
                      two_.a,
                      2};
        onMultiFingerDrag.Raise(g);
    }
    // Cleared last, because the events above are built from this state.
    two_ = TwoFinger{};
}

namespace {
// Drops only the stored reference; the next Instance call then creates a new recognizer.
const ResetRegistration kReset{"Gesture recognizer", ResetScope::Process, [] { InstanceRef().reset(); }};
}  // namespace

}  // namespace engine
