#pragma once
#include <cstdint>

#include "combat/RatingModifier.h"

// A seconds-based change of the accuracy rating of the character's record (a flashbang's or a breach
// blast's stun lowers it).
class AccuracyModifier : public RatingModifier {
public:
    AccuracyModifier(Character& guyAffected, int32_t mod, float lastsFor)
        : RatingModifier(guyAffected, mod, lastsFor, &CharacterInfo::accuracy) {}
};
