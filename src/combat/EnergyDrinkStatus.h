#pragma once
#include <cstdint>

#include "combat/StatusEffect.h"

// An energy drink's boost of the speed, accuracy, special, reaction and evasion ratings of the drinker's
// battle record for a number of turns. The status is the one owner of the boost: it adds every bonus once
// when made and takes every bonus back once when it completes, refreshing the move distance both times.
class EnergyDrinkStatus : public StatusEffect {
public:
    // One per energy-drink item.
    struct EnergyDrinkEffects {
        int32_t speedBonus = 0;
        int32_t accuracyBonus = 0;
        int32_t reactionBonus = 0;
        int32_t specialBonus = 0;
        int32_t evasionBonus = 0;
        int32_t durationInTurns = 1;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("speedBonus", s.speedBonus);
            visit("accuracyBonus", s.accuracyBonus);
            visit("reactionBonus", s.reactionBonus);
            visit("specialBonus", s.specialBonus);
            visit("evasionBonus", s.evasionBonus);
            visit("durationInTurns", s.durationInTurns);
        }
    };

    EnergyDrinkStatus(Character& c, const EnergyDrinkEffects& effects);

    EnergyDrinkEffects energyDrinkEffects;

    void initialEffect() override;
    void effectComplete() override;

private:
    void apply(int32_t sign);
};
