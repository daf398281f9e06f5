/*
 * Runs in LateUpdate so that it overwrites what Update wrote; the scale is left alone.
 */
#include "shell/components/ZeroTheThing.h"

#include "engine/core/Object.h"

void ZeroTheThing::LateUpdate() {
    transform().setLocalPosition(engine::Vector3::zero());
    transform().setLocalEulerAngles(engine::Vector3::zero());
}
