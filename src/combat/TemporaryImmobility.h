#pragma once
#include "combat/StatusEffect.h"

// Holds the character in place for seconds of simulated time. The character's counter stacks, so overlapping
// effects end the state only when the last one runs out.
class TemporaryImmobility : public StatusEffect {
public:
    TemporaryImmobility(Character& guyAffected, float lastsFor);

    void initialEffect() override;
    void effectComplete() override;
};
