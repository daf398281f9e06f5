/*
 * Pairs one inflictImmobility at construction with one recoverFromImmobility at completion, each
 * skipped when the handle yields no character.
 */
#include "combat/TemporaryImmobility.h"

#include "combat/Character.h"

TemporaryImmobility::TemporaryImmobility(Character& guyAffected, float lastsFor)
    : StatusEffect(guyAffected, lastsFor) {
    neverEnds = false;
    // Qualified, so the call is to this class's own version.
    TemporaryImmobility::initialEffect();
}

void TemporaryImmobility::initialEffect() {
    StatusEffect::initialEffect();
    if (Character* guy = affectedGuy.get()) guy->inflictImmobility();
}

void TemporaryImmobility::effectComplete() {
    StatusEffect::effectComplete();
    if (Character* guy = affectedGuy.get()) guy->recoverFromImmobility();
}
