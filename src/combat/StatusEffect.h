#pragma once
#include <cstdint>

#include "engine/core/Handle.h"

class Character;

// A temporary change laid on one character: it applies itself when made (the kinds' constructors call
// initialEffect), runs out after seconds of simulated time (turnDuration 0) or after a number of turns,
// and then undoes exactly what it did. The maker hands it to Character::addStatusEffect.
class StatusEffect {
public:
    virtual ~StatusEffect() = default;

    engine::Ref<Character> affectedGuy;
    // Seconds left; counted down only while turnDuration is 0.
    float duration = 0;
    // Turns left for an effect that lasts whole turns; 0 for one measured in seconds.
    int32_t turnDuration = 0;
    bool isComplete = false;
    bool neverEnds = false;

    virtual void initialEffect() { isComplete = false; }
    // One simulation tick of a seconds-based effect: completes it once its time is used up.
    virtual void runFrameTick();
    virtual void endTurn() {}
    virtual void effectComplete() { isComplete = true; }

protected:
    StatusEffect() = default;
    StatusEffect(Character& guy, float lastsFor);
};
