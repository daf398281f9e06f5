#include "ai/controllers/Turning.h"

#include <cmath>

#include "combat/Character.h"
#include "engine/math/Mathf.h"
#include "mission/GameRecording.h"

float Turning::difference(float a, float b) {
    // Facings may lie outside [0, 360) while they turn; the delta folds them first.
    return std::fabs(engine::Mathf::DeltaAngle(a, b));
}

void Turning::toward(Character& c, float target) {
    c.sight.desiredDirectionOfView = Character::WrapFacing(target);
    c.sight.directionOfView = Character::WrapFacing(
        engine::Mathf::LerpAngle(c.sight.directionOfView, target, GameRecording::recordingDeltaTime * 5));
}
