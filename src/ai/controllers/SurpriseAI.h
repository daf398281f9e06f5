#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;

// The surprise shot: the soldier turns onto the chosen enemy over his reaction time, then fires guaranteed
// hits at him (no hit rolls) every time his gun is ready, until the enemy is dead or the turn ends. It uses
// up a level-30 soldier's final special move.
class SurpriseAI : public CharacterAI {
public:
    SurpriseAI(Character& dude, Character& enemyCharacter);

    engine::Ref<Character> character;
    engine::Ref<Character> target;
    // Seconds to turn onto the target; set when the turn begins.
    float acquireTime = 10;
    // Virtual total time and facing when the turn onto the target began.
    float timeAcquired = 0;
    float angleWhenAcquired = 0;

    void beginRound() override;
    void nextFrameTick() override;
    void endAction() override;

    void acquireTarget();
    void takeShot();

private:
    bool targetDown() const;
};
