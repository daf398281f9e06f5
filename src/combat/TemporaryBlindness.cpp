/*
 * Blinds the character on construction and lifts one blindness on completion.
 */
#include "combat/TemporaryBlindness.h"

#include "combat/Character.h"

TemporaryBlindness::TemporaryBlindness(Character& guyAffected, float lastsFor)
    : StatusEffect(guyAffected, lastsFor) {
    neverEnds = false;
    // The effect begins here; calling initialEffect again would add an infliction that the single
    // recovery does not match.
    TemporaryBlindness::initialEffect();
}

void TemporaryBlindness::initialEffect() {
    StatusEffect::initialEffect();
    if (Character* guy = affectedGuy.get()) guy->inflictBlindness();
}

void TemporaryBlindness::effectComplete() {
    StatusEffect::effectComplete();
    if (Character* guy = affectedGuy.get()) guy->recoverBlindness();
}
