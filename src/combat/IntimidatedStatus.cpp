/*
 * Lowers accuracy and evasion on construction and gives the same amounts back on completion, using
 * one apply function with opposite signs.
 */
#include "combat/IntimidatedStatus.h"

#include "combat/Character.h"

// The amounts are stored negated: a modAmount of 10 becomes -10, so apply(1) lowers each rating by
// 10 and apply(-1) raises it by 10.
IntimidatedStatus::IntimidatedStatus(Character& guyAffected, int32_t modAmount, int32_t turnsToLast)
    : StatusEffect(guyAffected, 0), accuracyModAmount(-modAmount), evasionModAmount(-modAmount) {
    turnDuration = turnsToLast;
    neverEnds = false;
    IntimidatedStatus::initialEffect();
}

void IntimidatedStatus::apply(int32_t sign) {
    Character* guy = affectedGuy.get();
    if (!guy || !guy->record.myInfo) return;
    guy->record.myInfo->accuracy.rating += sign * accuracyModAmount;
    guy->record.myInfo->evasion.rating += sign * evasionModAmount;
}

void IntimidatedStatus::initialEffect() {
    StatusEffect::initialEffect();
    apply(1);
}

void IntimidatedStatus::effectComplete() {
    StatusEffect::effectComplete();
    apply(-1);
}
