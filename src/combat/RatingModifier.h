#pragma once
#include <cstdint>

#include "combat/CharacterInfo.h"
#include "combat/StatusEffect.h"

// A seconds-based change of one rating of the character's record. A change that would leave the rating
// at 0 or below stops at 1, and the amount is adjusted so that the undo restores the old value exactly.
class RatingModifier : public StatusEffect {
public:
    int32_t modAmount = 0;

    void initialEffect() override;
    void effectComplete() override;

protected:
    RatingModifier(Character& guyAffected, int32_t mod, float lastsFor,
                   CharacterInfo::Attribute CharacterInfo::*rating);

private:
    CharacterInfo::Attribute* rating() const;
    CharacterInfo::Attribute CharacterInfo::*rating_;
};

class EvasionModifier : public RatingModifier {
public:
    EvasionModifier(Character& guyAffected, int32_t mod, float lastsFor)
        : RatingModifier(guyAffected, mod, lastsFor, &CharacterInfo::evasion) {}
};

class ReactionModifier : public RatingModifier {
public:
    ReactionModifier(Character& guyAffected, int32_t mod, float lastsFor)
        : RatingModifier(guyAffected, mod, lastsFor, &CharacterInfo::reaction) {}
};

class SpecialModifier : public RatingModifier {
public:
    SpecialModifier(Character& guyAffected, int32_t mod, float lastsFor)
        : RatingModifier(guyAffected, mod, lastsFor, &CharacterInfo::special) {}
};
