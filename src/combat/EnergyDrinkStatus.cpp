/*
 * Applies an energy drink's rating bonuses as the status is constructed and reverses the same
 * amounts when it completes. Both directions go through apply, whose sign turns the stored bonuses
 * into an addition or a subtraction, so the stored amounts must not change in between.
 */
#include "combat/EnergyDrinkStatus.h"

#include "combat/Character.h"
#include "engine/log/Log.h"

EnergyDrinkStatus::EnergyDrinkStatus(Character& c, const EnergyDrinkEffects& effects)
    : StatusEffect(c, 0), energyDrinkEffects(effects) {
    neverEnds = false;
    if (energyDrinkEffects.durationInTurns < 1) {
        // A turn count of 0 would make the effect a seconds-based one that ends on the next tick.
        engine::Log::Warning("Energy drink lasting " + std::to_string(energyDrinkEffects.durationInTurns) +
                             " turns; it lasts 1");
        energyDrinkEffects.durationInTurns = 1;
    }
    // Called with its class name because a virtual call in a constructor cannot reach a further
    // override. The duration must be corrected before this, since initialEffect copies it into
    // turnDuration.
    EnergyDrinkStatus::initialEffect();
}

void EnergyDrinkStatus::apply(int32_t sign) {
    Character* guy = affectedGuy.get();
    if (!guy || !guy->record.myInfo) return;
    guy->record.myInfo->speed.rating += sign * energyDrinkEffects.speedBonus;
    guy->record.myInfo->accuracy.rating += sign * energyDrinkEffects.accuracyBonus;
    guy->record.myInfo->special.rating += sign * energyDrinkEffects.specialBonus;
    guy->record.myInfo->reaction.rating += sign * energyDrinkEffects.reactionBonus;
    guy->record.myInfo->evasion.rating += sign * energyDrinkEffects.evasionBonus;
    guy->recalculateMoveDistance();
}

void EnergyDrinkStatus::initialEffect() {
    StatusEffect::initialEffect();
    apply(1);
    turnDuration = energyDrinkEffects.durationInTurns;
}

void EnergyDrinkStatus::effectComplete() {
    // Completing again would subtract the bonuses a second time.
    if (isComplete) return;
    StatusEffect::effectComplete();
    apply(-1);
}
