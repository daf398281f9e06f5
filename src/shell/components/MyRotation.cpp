/*
 * Scales both rates by the frame time, so the turning speed does not depend on the frame rate.
 */
#include "shell/components/MyRotation.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

void MyRotation::Update() {
    float dt = engine::Time::deltaTime();
    transform().Rotate(engine::Vector3(xRotation * dt, yRotation * dt, 0));
}
