#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;

// A leader boosting the squad: every soldier still in the game, the leader too, gains accuracy, reaction,
// evasion and special for 5 s, and the HUD shows each one's status icon until the turn ends. The leader
// holds his fire all turn. No order builds it (the morale-boosting move is the move controller's).
class MoraleBoostAI : public CharacterAI {
public:
    explicit MoraleBoostAI(Character& dude);

    engine::Ref<Character> character;

    void beginRound() override;
    void endTurn() override;
};
