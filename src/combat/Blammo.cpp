#include "combat/Blammo.h"

#include "engine/core/Object.h"
#include "shell/VykTimer.h"

void Blammo::Init() {
    engine::Vector3 scale = engine::Vector3{0.5099604f, 2.206897f, 256.0001f} * 0.3f;
    if (gameObject()) gameObject()->transform().setLocalScale(scale);
    startScale = scale;
    endGoal = startScale * 8.0f;
    tim = 0;
}

void Blammo::Grow(float realTimeStep) {
    tim += 10 * realTimeStep;
    // Clamped, so a long frame ends the flash at its goal rather than past it.
    engine::Vector3 scale = engine::Vector3::Lerp(startScale, endGoal, tim);
    if (!gameObject()) return;
    gameObject()->transform().setLocalScale(scale);
    if (tim >= 1) gameObject()->SetActive(false);
}

void Blammo::Update() {
    Grow(VykTimer::deltaTime());
}
