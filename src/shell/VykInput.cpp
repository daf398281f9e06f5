#include "shell/VykInput.h"

#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "shell/VykTimer.h"

namespace {

using engine::Input;
using engine::Touch;
using engine::Vector3;

bool IsLive(const Touch& t) {
    return t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled;
}

int FingersDown() {
    int count = 0;
    for (const Touch& t : Input::touches())
        if (IsLive(t)) ++count;
    return count;
}

// The primary pointer is the left mouse button or the touch screen taken as one pointer: it is held
// while any finger is down and goes down when the first finger lands.
bool PrimaryHeld() {
    return Input::GetMouseButton(0) || FingersDown() > 0;
}

bool PrimaryWentDown() {
    if (Input::GetMouseButtonDown(0)) return true;
    bool began = false;
    for (const Touch& t : Input::touches()) {
        if (t.phase == Touch::Phase::Began) {
            began = true;
        } else {
            return false;  // a finger was already down: a second finger is not a new press
        }
    }
    return began;
}

Vector3 PointerPosition() {
    for (const Touch& t : Input::touches())
        if (IsLive(t)) return {t.position.x, t.position.y, 0};
    return Input::mousePosition();
}

// This edition runs on desktop players, where the held mouse button stands for a finger.
bool MouseCountsAsFinger() {
    return true;
}

}  // namespace

void VykInput::Tick() {
    // Readers of this frame must see this frame's clock, whoever ticks it first.
    VykTimer::Tick();
    int frame = engine::Time::frameCount();
    Vector3 pointer = PointerPosition();

    mouseButtonDown = false;
    if (!PrimaryHeld()) mouseButtonWasDown = false;
    if (PrimaryWentDown()) {
        frameFirstFingerDown = frame;
        timeFirstFingerDown = VykTimer::time;
        positionOnDown = pointer;
        wasHoveredObject = Input::IsPointerOverUi();
        fingerOneDeltaDuringDelay = Vector3::zero();
        lastPosition = pointer;
        didMouseMove = false;
    }

    int fingers = FingersDown();
    if (fingers >= 2) {
        frameFirstFingerDown = 0;
        timeFirstFingerDown = 0;
        multipleFingersDown = true;
        return;
    }
    if (fingers == 1 || (MouseCountsAsFinger() && Input::GetMouseButton(0))) {
        lastSingleFingerFrame = frame;
        lastSingleFingerTime = VykTimer::time;
        fingerOneDelta = lastPosition - pointer;
        if (std::fabs(pointer.x - positionOnDown.x) > maxMoveDistanceDuringDelay ||
            std::fabs(pointer.y - positionOnDown.y) > maxMoveDistanceDuringDelay)
            didMouseMove = true;
        if (frame - frameFirstFingerDown < frameDelay) fingerOneDeltaDuringDelay += fingerOneDelta;
        if (VykTimer::time - timeFirstFingerDown < timeDelay) fingerOneDeltaDuringDelayTime += fingerOneDelta;
        if (fingerOneDelta == Vector3::zero()) {
            ++framesDeltaWasZero;
            durationDeltaWasZero += VykTimer::deltaTime();
        } else {
            framesDeltaWasZero = 0;
            durationDeltaWasZero = 0;
        }
        lastPosition = pointer;
        // A finger left behind when a pinch ends is not a new press: the gesture counts only once every
        // finger has been lifted.
        if (!mouseButtonWasDown && !multipleFingersDown &&
            VykTimer::time - timeFirstFingerDown >= timeDelay) {
            mouseButtonDown = true;
            mouseButtonWasDown = true;
        }
        return;
    }
    multipleFingersDown = false;
    fingerOneDeltaDuringDelay = Vector3::zero();
    fingerOneDeltaDuringDelayTime = Vector3::zero();
}

bool VykInput::GetMouseButtonDown() {
    return mouseButtonDown;
}

bool VykInput::GetMouseButton() {
    return lastSingleFingerTime == VykTimer::time && !multipleFingersDown &&
           VykTimer::time - timeFirstFingerDown >= timeDelay;
}

bool VykInput::GetMouseButtonUp() {
    return engine::Time::frameCount() == lastSingleFingerFrame + 1 && !multipleFingersDown;
}

bool VykInput::FingerMovedOnFirstDown() {
    return std::fabs(fingerOneDeltaDuringDelayTime.x) > maxMoveDistanceDuringDelay ||
           std::fabs(fingerOneDeltaDuringDelayTime.y) > maxMoveDistanceDuringDelay;
}

bool VykInput::FingerMovedSinceFirstDown() {
    return didMouseMove;
}

void VykInput::ResetStatics() {
    timeDelay = 0.15f;
    timeFirstFingerDown = 0;
    frameDelay = 2;
    frameFirstFingerDown = 0;
    multipleFingersDown = false;
    lastSingleFingerTime = 0;
    lastSingleFingerFrame = 0;
    positionOnDown = lastPosition = fingerOneDelta = Vector3::zero();
    framesDeltaWasZero = 0;
    durationDeltaWasZero = 0;
    fingerOneDeltaDuringDelay = fingerOneDeltaDuringDelayTime = Vector3::zero();
    maxMoveDistanceDuringDelay = 10;
    wasHoveredObject = false;
    mouseButtonDown = false;
    mouseButtonWasDown = false;
    didMouseMove = false;
}

namespace {
const engine::ResetRegistration kReset{"VykInput", engine::ResetScope::Process,
                                       [] { VykInput::ResetStatics(); }};
}  // namespace
