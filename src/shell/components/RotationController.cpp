/*
 * Scales the three speeds by frame time, so the spin rate does not depend on the frame rate.
 */
#include "shell/components/RotationController.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

void RotationController::Update() {
    transform().Rotate(engine::Vector3(speedX, speedY, speedZ) * engine::Time::deltaTime());
}
