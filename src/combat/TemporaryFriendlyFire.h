#pragma once
#include "combat/StatusEffect.h"

// Makes the character fire on his own side for seconds of simulated time. The character's counter stacks, so
// overlapping effects end the state only when the last one runs out.
class TemporaryFriendlyFire : public StatusEffect {
public:
    TemporaryFriendlyFire(Character& guyAffected, float lastsFor);

    void initialEffect() override;
    void effectComplete() override;
};
