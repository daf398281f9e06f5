/*
 * Turns a soldier into the compact record exchanged with the mercenary service, cutting each
 * number to its field.
 */
#include "platform_sdk/mercenary/MercData.h"

#include <algorithm>

#include "combat/CharacterInfo.h"
#include "combat/Statistics.h"

namespace {
// Clamps before narrowing: 300 becomes 255, where a bare cast would wrap to 44.
uint8_t Rating(int32_t value) {
    return uint8_t(std::clamp(value, 0, 255));
}
}  // namespace

// The player id and the three counters keep their defaults of 0.
MercData::MercData(const CharacterInfo& soldier)
    : mFirstName(soldier.firstName),
      mLastName(soldier.lastName),
      mMaxHealth(int16_t(std::clamp(Statistics::HealthByRating(soldier.health.rating), 0, 32767))),
      mSpeed(Rating(soldier.speed.rating)),
      mAccuracy(Rating(soldier.accuracy.rating)),
      mReaction(Rating(soldier.reaction.rating)),
      mEvasion(Rating(soldier.evasion.rating)),
      mSpecial(Rating(soldier.special.rating)),
      mLevel(Rating(soldier.level)) {}
