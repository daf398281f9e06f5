#pragma once
#include "combat/StatusEffect.h"

// Blinds the character for seconds of simulated time (and drops his target when it begins). The character's
// counter stacks, so overlapping effects end the state only when the last one runs out.
class TemporaryBlindness : public StatusEffect {
public:
    TemporaryBlindness(Character& guyAffected, float lastsFor);

    void initialEffect() override;
    void effectComplete() override;
};
