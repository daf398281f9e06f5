/*
 * Turns a base rating into the effective one in a fixed order: movement first, then class and
 * team-mate sums, then the patch factors, so a patch scales the bonuses along with the base.
 * Enemies pass a null soldier and leave after the movement step. Each factor is rounded to a whole
 * number before the next one applies. Nothing is kept between calls, so the result depends on the
 * arguments alone.
 */
#include "combat/RatingModifiers.h"

#include "combat/Statistics.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {

constexpr float kAloneDistance = 10.f;
// A Fire Team Leader of this level gives a closer team-mate 5 points less one per cell of distance.
constexpr int32_t kCloseLeaderLevel = 5;
constexpr float kCloseLeaderRange = 5.f;
constexpr int32_t kMedicLastStandBonus = 15;

int32_t Scaled(int32_t value, float factor) {
    return Mathf::RoundToInt(static_cast<float>(value) * factor);
}

// The leadership of every Fire Team Leader among the mates, and the soldier's own lead of close mates.
int32_t TeamMateBonus(const RatingModifiers::Soldier& s) {
    // The soldier's own lead depends on his class and level, the leadership below on the mate's
    // class, so one mate can add to both.
    bool leadsClose = s.effectiveClass == Spec::FireteamLeader && s.level >= kCloseLeaderLevel;
    int32_t bonus = 0;
    for (const RatingModifiers::Mate& mate : s.mates) {
        if (mate.isFireTeamLeader)
            bonus += Mathf::RoundToInt(
                Statistics::leadershipBonus(static_cast<float>(mate.specialRating), mate.distance));
        // A mate at distance 2 adds 3; at 4.6 the rounding gives 5 - 5 = 0, so the range limit
        // keeps this from turning negative.
        if (leadsClose && mate.distance < kCloseLeaderRange) bonus += 5 - Mathf::RoundToInt(mate.distance);
    }
    return bonus;
}

// A Direct Action soldier's kills from level 10, and 10 more from level 25 while no mate is near.
int32_t DirectActionBonus(const RatingModifiers::Soldier& s) {
    if (s.effectiveClass != Spec::DirectAction) return 0;
    int32_t bonus = 0;
    // One point per kill, with no upper limit here, and it enters all three ratings.
    if (s.level >= 10) bonus += s.numKills;
    if (s.level >= 25 && RatingModifiers::isAlone(s.mates)) bonus += 10;
    return bonus;
}

int32_t PatchTwentyNine(const RatingModifiers::Soldier& s, int32_t value) {
    return RatingModifiers::hasPatch(s.patchID, s.patchID2, {29}) ? Scaled(value, 1.05f) : value;
}

}  // namespace

bool RatingModifiers::isAlone(std::span<const Mate> mates) {
    // Starting at 100 makes a soldier without mates count as alone. A mate at exactly 10 cells
    // does not break the solitude either.
    float nearest = 100.f;
    for (const Mate& mate : mates) nearest = Mathf::Min(nearest, mate.distance);
    return nearest >= kAloneDistance;
}

// Two matching patches count once, so a factor guarded by one call is never applied twice.
bool RatingModifiers::hasPatch(int32_t patchID, int32_t patchID2, std::initializer_list<int32_t> idNums) {
    for (int32_t id : idNums)
        if (patchID == id || patchID2 == id) return true;
    return false;
}

int32_t RatingModifiers::ModifiedReaction(int32_t reactionRating, const Motion& motion,
                                          const Soldier* soldier) {
    int32_t value = reactionRating;
    // Half speed is tested first because such a soldier may also be flagged as moving, which would
    // cost him 10 instead of 5.
    if (motion.isHalfSpeed)
        value -= 5;
    else if (motion.isMoving)
        value -= 10;
    if (!soldier) return value;
    value += DirectActionBonus(*soldier) + TeamMateBonus(*soldier);
    return PatchTwentyNine(*soldier, value);
}

int32_t RatingModifiers::ModifiedAccuracy(int32_t accuracyWithGun, const Motion& motion,
                                          const Soldier* soldier) {
    int32_t value = accuracyWithGun;
    if (!motion.isMoving)
        value += 20;
    else if (motion.isHalfSpeed)
        value += 10;
    if (!soldier) return value;
    // From level 5, three visible opponents add 15.
    if (soldier->effectiveClass == Spec::DirectAction && soldier->level >= 5)
        value += 5 * soldier->numOpponentsCanSee;
    value += DirectActionBonus(*soldier) + TeamMateBonus(*soldier);
    // With both kinds of patch, 80 becomes 100 here and 105 in the next step.
    if (hasPatch(soldier->patchID, soldier->patchID2, {8, 16, 18, 20, 22})) value = Scaled(value, 1.25f);
    return PatchTwentyNine(*soldier, value);
}

int32_t RatingModifiers::ModifiedEvasion(int32_t evasionRating, const Motion& motion,
                                         const Soldier* soldier) {
    int32_t value = evasionRating;
    if (motion.isSprinting)
        value += 20;
    else if (motion.isHalfSpeed)
        value += 2;
    else if (motion.isMoving)
        value += 5;
    if (!soldier) return value;
    value += DirectActionBonus(*soldier) + TeamMateBonus(*soldier);
    // Level 15 is the first that counts, and health must be strictly under a quarter: of 100, 24
    // qualifies and 25 does not.
    if (soldier->effectiveClass == Spec::Medic && soldier->level > 14 &&
        soldier->health < 0.25f * soldier->maxHealth)
        value += kMedicLastStandBonus;
    // The charity patch 0 gives the small factor and then rules out the large one.
    if (hasPatch(soldier->patchID, soldier->patchID2, {0}))
        value = Scaled(value, 1.05f);
    else if (hasPatch(soldier->patchID, soldier->patchID2, {11, 15, 23, 25}))
        value = Scaled(value, 1.25f);
    return PatchTwentyNine(*soldier, value);
}

float RatingModifiers::acquireTime(const Aim& aim) {
    float time = Statistics::reactionTime(aim.reaction, aim.distance, aim.angleOffset);
    if (aim.isPlayerSniper) {
        time *= 1.5f;
        if (aim.isMoving) time *= 1.5f;
    }
    // Added after the sniper factors, so they do not enlarge it; a moving sniper's own time is
    // already 2.25 times the base.
    if (aim.targetIsDirectActionSoldier) time += Statistics::intimidationTime(aim.targetSpecial);
    if (time < 0.f) time = 0.f;
    if (time < aim.minimumAcquireTime) time = aim.minimumAcquireTime;
    return time;
}

float RatingModifiers::angleOffset(float bearing, float directionOfView) {
    // Bearing 350 against view 10 differs by 340, which folds to 20.
    float off = Mathf::Abs(bearing - directionOfView);
    return off > 180.f ? 360.f - off : off;
}
