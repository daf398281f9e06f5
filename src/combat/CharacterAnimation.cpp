#include "combat/CharacterAnimation.h"

#include <algorithm>

std::string CharacterAnimation::ClipToPlay() const {
    if (characterState != VykCharacterState::Standing) return "";
    if (animState == VykAnimState::Idle) return "CHAR_ANIM_PLAYER_stand_idle";
    if (animState == VykAnimState::Shooting) return "CHAR_ANIM_PLAYER_stand_shoot_M4";
    return "";
}
