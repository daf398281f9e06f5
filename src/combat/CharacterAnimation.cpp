/*
 * Each frame the standing character's state picks a clip name, and the object's clip player is
 * switched over only when that clip is not already playing.
 */
#include "combat/CharacterAnimation.h"

#include <algorithm>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Object.h"

std::string CharacterAnimation::ClipToPlay() const {
    if (characterState != VykCharacterState::Standing) return "";
    if (animState == VykAnimState::Idle) return "CHAR_ANIM_PLAYER_stand_idle";
    if (animState == VykAnimState::Shooting) return "CHAR_ANIM_PLAYER_stand_shoot_M4";
    return "";
}

void CharacterAnimation::Update() {
    const std::string clip = ClipToPlay();
    auto* player = gameObject()->GetComponent<engine::LegacyAnimation>();
    // An empty name changes nothing, so a character who starts crouching keeps the clip he had.
    if (clip.empty() || !player || player->IsPlaying(clip)) return;
    // A model without the clip keeps what it plays.
    if (std::find(player->clips.begin(), player->clips.end(), clip) != player->clips.end())
        player->Play(clip);
}
