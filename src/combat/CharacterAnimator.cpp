#include "combat/CharacterAnimator.h"

#include <algorithm>

void CharacterAnimator::ClampValues() {
    speed = std::clamp(speed, 0.0f, 1.0f);
    direction = std::clamp(direction, -180.0f, 180.0f);
}
