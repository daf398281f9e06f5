/*
 * Changes one rating of a character's record as soon as it is built and takes the same amount back
 * on completion.
 */
#include "combat/RatingModifier.h"

#include "combat/Character.h"

RatingModifier::RatingModifier(Character& guyAffected, int32_t mod, float lastsFor,
                               CharacterInfo::Attribute CharacterInfo::*rating)
    : StatusEffect(guyAffected, lastsFor), modAmount(mod), rating_(rating) {
    neverEnds = false;
    // In force from the moment it is made.
    RatingModifier::initialEffect();
}

CharacterInfo::Attribute* RatingModifier::rating() const {
    Character* guy = affectedGuy.get();
    return guy && guy->record.myInfo ? &((*guy->record.myInfo).*rating_) : nullptr;
}

void RatingModifier::initialEffect() {
    StatusEffect::initialEffect();
    CharacterInfo::Attribute* r = rating();
    if (!r) return;
    r->rating += modAmount;
    if (r->rating <= 0) {
        // A rating of 10 changed by -15 falls to -5; the amount becomes -15 + 6 = -9, and 1 - (-9)
        // gives 10 again.
        modAmount += 1 - r->rating;
        r->rating = 1;
    }
}

void RatingModifier::effectComplete() {
    StatusEffect::effectComplete();
    if (CharacterInfo::Attribute* r = rating()) r->rating -= modAmount;
}
