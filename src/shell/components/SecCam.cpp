/*
 * Folds the scaled game time into 0 to 1 and spreads it over the range that Start measures once
 * from the bounds.
 */
#include "shell/components/SecCam.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

void SecCam::Start() {
    range = upperBound - lowerBound;
    randOffset = engine::Random::Cosmetic().value();
}

void SecCam::Update() {
    // At speed 3 a shifted time of 0.75 s gives 2.25, folded to 0.25; bounds of -20 and 20 then
    // give a yaw of -10.
    float sweep = engine::Mathf::PingPong((engine::Time::time() + randOffset) * speed, 1.0f);
    transform().setLocalEulerAngles({0, lowerBound + sweep * range, 0});
}
