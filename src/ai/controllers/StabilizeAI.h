#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class PlayerCharacter;

// A soldier treating a downed comrade beside him: after 3 s the patient is back on his feet with half his
// maximum health; meanwhile the caster faces him and holds his fire. No order builds it (the stabilize
// order walks to the patient with the move-next-to-cell controller).
class StabilizeAI : public CharacterAI {
public:
    StabilizeAI(PlayerCharacter& caster, Character& affectedCharacter);

    engine::Ref<PlayerCharacter> caster;
    engine::Ref<Character> affectedCharacter;
    float healTime = 3;
    // The facing from the caster's cell to the patient's.
    float angleToFace = 0;
    bool healed = false;

    void beginRound() override;
    void nextFrameTick() override;
};
