#include "combat/EnergyDrinkStatus.h"

#include "combat/Character.h"

EnergyDrinkStatus::EnergyDrinkStatus(Character& c, const EnergyDrinkEffects& effects)
    : StatusEffect(c, 0), energyDrinkEffects(effects) {
    neverEnds = false;
    EnergyDrinkStatus::initialEffect();
}

void EnergyDrinkStatus::apply(int32_t sign) {
    Character* guy = affectedGuy.get();
    if (!guy || !guy->myInfo) return;
    guy->myInfo->speed.rating += sign * energyDrinkEffects.speedBonus;
    guy->myInfo->accuracy.rating += sign * energyDrinkEffects.accuracyBonus;
    guy->myInfo->special.rating += sign * energyDrinkEffects.specialBonus;
}

void EnergyDrinkStatus::initialEffect() {
    StatusEffect::initialEffect();
    apply(1);
    turnDuration = energyDrinkEffects.durationInTurns;
}

void EnergyDrinkStatus::effectComplete() {
    StatusEffect::effectComplete();
    apply(-1);
    if (Character* guy = affectedGuy.get()) guy->recalculateMoveDistance();
}
