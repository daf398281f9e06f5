#pragma once
#include <vector>

#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class EquipmentPiece;
class PlayerCharacter;

// Using a medpack: every chosen soldier is healed at once at the turn's beginning by the medpack's
// strength as a share of his maximum health; the caster's first aid sets how long he is busy, holding his
// fire. A caster beside a bomb goes back to defusing it when he is done.
class UseMedpackAI : public CharacterAI {
public:
    UseMedpackAI(PlayerCharacter& caster, std::vector<engine::Ref<Character>> affectedCharacters);

    engine::Ref<PlayerCharacter> caster;
    std::vector<engine::Ref<Character>> affectedCharacters;
    engine::Ref<EquipmentPiece> medpack;
    // Seconds of turn time the treatment keeps the caster busy.
    float healSpeed = 0;

    void beginRound() override;
    void nextFrameTick() override;

    // The caster's first aid: his special rating for a Medic, else 25, times his medpack bonuses.
    static int32_t FirstAid(Character& caster);

private:
    void backToDefusing();
};
