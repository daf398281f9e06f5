/*
 * Sets the friendly-fire state on construction and withdraws it once on completion.
 */
#include "combat/TemporaryFriendlyFire.h"

#include "combat/Character.h"

TemporaryFriendlyFire::TemporaryFriendlyFire(Character& guyAffected, float lastsFor)
    : StatusEffect(guyAffected, lastsFor) {
    neverEnds = false;
    TemporaryFriendlyFire::initialEffect();
}

void TemporaryFriendlyFire::initialEffect() {
    StatusEffect::initialEffect();
    // The character is looked up anew at both ends of the effect, and the change is skipped if the
    // reference yields null.
    if (Character* guy = affectedGuy.get()) guy->inflictFriendlyFire();
}

void TemporaryFriendlyFire::effectComplete() {
    StatusEffect::effectComplete();
    if (Character* guy = affectedGuy.get()) guy->recoverFromFriendlyFire();
}
