#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class PlayerCharacter;

// Regeneration, a level-30 soldier's final special move: he heals himself to full at the turn's beginning
// and holds his fire for a time set by his special rating.
class RegenerationAI : public CharacterAI {
public:
    explicit RegenerationAI(PlayerCharacter& caster);

    engine::Ref<PlayerCharacter> caster;
    float healSpeed = 0;

    void beginRound() override;
    void nextFrameTick() override;
};
