/*
 * Holds the longer scalar helpers: angle differences, stepping towards a target, and easing. The
 * angle functions build on each other, and Repeat brings their differences into one turn first.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way round.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Steps from the unwrapped current angle, so the result may leave [0, 360]: from 350 towards
    // 20 by at most 20 gives 370.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::PingPong(float t, float length) {
    if (length == 0.0f) return 0.0f;
    t = Repeat(t, length * 2.0f);
    // With length 5, t = 7 stays 7 within the period of 10 and gives 5 - 2 = 3.
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is relative; the Epsilon term keeps it above zero, so that 0 and 0 pass the
    // strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Spring-damper with a rational approximation of exp(-omega * dt) (stable for any dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    // The speed limit works by pulling the target closer: from 0 to 100 with smoothTime 0.5 and
    // maxSpeed 10, the spring aims at 5.
    float limitedTarget = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Never overshoot: once past the target, stop on it. The velocity is then exactly 0, which also keeps a
    // zero deltaTime from producing 0 / 0.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

}  // namespace engine
