#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;

// Sniper support: at the very start of the turn an off-map sniper hits the chosen enemy once for 250 to 350
// damage and the item is used up; the soldier holds his fire for the rest of the turn.
class SniperTargetAI : public CharacterAI {
public:
    SniperTargetAI(Character& dude, Character* enemyCharacter);

    engine::Ref<Character> character;
    engine::Ref<Character> enemyCharacter;

    void beginRound() override;
    // The strike's damage drawn in the last beginRound (0 before).
    int32_t strikeDamage = 0;
};
