/*
 * Scales the turn by frame time, so 60 frames of 1/60 s add up to 30 degrees.
 */
#include "shell/components/Rotator.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

void Rotator::Update() {
    transform().Rotate(engine::Vector3(0, 30.0f * engine::Time::deltaTime(), 0));
}
