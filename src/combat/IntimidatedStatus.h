#pragma once
#include <cstdint>

#include "combat/StatusEffect.h"

// Lowers the accuracy and evasion ratings by the same amount (no lower limit) for a number of turns.
class IntimidatedStatus : public StatusEffect {
public:
    IntimidatedStatus(Character& guyAffected, int32_t modAmount, int32_t turnsToLast);

    int32_t accuracyModAmount = 0;
    int32_t evasionModAmount = 0;

    void initialEffect() override;
    void effectComplete() override;

private:
    void apply(int32_t sign);
};
