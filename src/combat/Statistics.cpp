/*
 * Turns ratings, distances and angles into the chances, times and amounts of the combat rules, and
 * converts between levels and lifetime experience. The shot chances share one path: point-blank
 * distances are answered at once, scaledDistance divides longer ones by a divisor that grows with
 * accuracy, and a piecewise curve maps the quotient to a fraction. Many other rules are linear
 * formulas, some clamped and some not, so check the range before relying on a result. No state is
 * kept between calls; the experience methods read the constant threshold table, and barPoints
 * reverses totalExperience.
 */
#include "combat/Statistics.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

constexpr float kPointBlank = 1.5f;

// The shot curves scale the distance by a divisor that grows with accuracy. A rating so low that the divisor
// reaches zero or turns negative would give a negative scaled distance, the best case of every curve; such a
// shooter counts as out of range instead, the worst case.
float scaledDistance(const char* rule, float distance, float divisor) {
    if (divisor > 0.f) return distance / divisor;
    engine::Log::Warning(std::string("Statistics::") + rule + ": accuracy gives a divisor of " +
                         std::to_string(divisor) + "; the shot counts as out of range");
    // Infinity passes through the comparisons of both curves to their last return: 1 for
    // missCurve, `far` for killCurve.
    return Mathf::Infinity;
}

// The shape shared by the miss and graze chances of a scaled distance r.
float missCurve(float r) {
    // The pieces meet at their borders: 0 at 0.4, 0.35 at 0.7, 0.7 at 1 and 1 at 2. Changing one
    // piece without its neighbour makes the chance jump.
    if (r < 0.4f) return 0.f;
    if (r < 0.7f) return 0.35f * (r - 0.4f) / 0.3f;
    if (r <= 1.f) return 0.35f + 0.35f * (r - 0.7f) / 0.3f;
    if (r <= 2.f) return 0.7f + 0.3f * (r - 1.f);
    return 1.f;
}

// The shape of the clean-hit chances: `fall` sets the slope of the last piece, `far` the chance beyond it.
float killCurve(float r, float fall, float far) {
    if (r < 0.2f) return 1.f;
    if (r < 0.5f) return 1.f + 0.35f * (r - 0.2f) / -0.3f;
    // This piece ends at 0.65 - fall when r is 1, so `fall` and `far` must add up to 0.65 to avoid
    // a step there; both callers keep to that (0.6 and 0.05, 0.65 and 0).
    if (r <= 1.f) return 0.65f + (r - 0.5f) * -2.f * fall;
    return far;
}

}  // namespace

float Statistics::TimeToReactToShot(float reaction) {
    return 0.7f - 0.006f * reaction;
}

float Statistics::reactionTime(float reaction, float distance, float angleOffset) {
    float turn = angleOffset / 300.f;
    // The turning cost grows with the square of the angle and is capped at 1 s before the final
    // clamp. At 10 cells and 60 degrees it is 0.5 * 10 * 0.04 = 0.2, which with a reaction of 50
    // gives 0.3 + 0.2 = 0.5 s.
    float turning = Mathf::Min(1.f, 0.5f * distance * (turn * turn));
    float time = 0.4f - 0.002f * reaction + 0.01f * (distance - 10.f) + turning;
    return Mathf::Clamp(time, 0.05f, 0.7f);
}

float Statistics::intimidationTime(float intimidation) {
    return Mathf::Clamp(0.003f * (intimidation - 48.f), 0.f, 0.3f);
}

float Statistics::IntelDistance(float intuition) {
    // Not clamped: ratings below 13.6 give a negative distance.
    return intuition / 17.f - 0.8f;
}

float Statistics::validMovementDistance(float speed) {
    // Exponential in speed: a point adds about 0.36 percent, starting from roughly 12.59 cells at
    // speed 0.
    return Mathf::Pow(1.00359f, speed) * 8.391095f * 5.f / 3.f * 0.9f;
}

float Statistics::GrenadeThrowDistance(float explosives) {
    if (explosives < 50.f) return 10.f;
    return 0.1f * explosives + 5.5f;
}

float Statistics::leadershipBonus(float leadership, float distance) {
    // Five rating points offset one cell of distance: a leadership of 60 at 3 cells gives 6 - 3 +
    // 2 = 5.
    return Mathf::Max(0.f, 6.f - distance + (leadership - 50.f) / 5.f);
}

float Statistics::ChanceShotMisses(float distance, float accRating) {
    if (distance <= kPointBlank) return 0.f;
    // With an accuracy of 76 the divisor is 50, so 25 cells scale to 0.5 and miss with a chance of
    // about 0.117.
    return missCurve(scaledDistance("ChanceShotMisses", distance, 0.5f * accRating + 12.f));
}

float Statistics::ChanceShotGrazes(float distance, float accRating) {
    if (distance <= kPointBlank) return 0.f;
    return missCurve(scaledDistance("ChanceShotGrazes", distance, 0.3f * accRating + 10.f));
}

float Statistics::ChanceOneShotKill(float distance, float accRating) {
    if (distance <= kPointBlank) return 1.f;
    return killCurve(scaledDistance("ChanceOneShotKill", distance, 0.08f * accRating + 4.f), 0.6f, 0.05f);
}

float Statistics::ChanceOneShotKillEnemy(float distance, float accRating) {
    // Tested before point blank, so a poor enemy shot has no clean hit even at distance 0. It also
    // keeps the divisor at 7.25 or more.
    if (accRating < 75.f) return 0.f;
    if (distance <= kPointBlank) return 1.f;
    return killCurve(scaledDistance("ChanceOneShotKillEnemy", distance, 0.07f * accRating + 2.f), 0.65f, 0.f);
}

float Statistics::chanceForEvade(float evasion, float range) {
    if (range < 2.f) return 0.f;
    // Ratings below 50 count as 50, which leaves the range term alone. An evasion of 150 at range
    // 10 gives 0.1 + 0.004 * 20 = 0.18.
    float e = Mathf::Clamp(evasion, 50.f, 300.f) - 50.f;
    return Mathf::Max(0.f, 0.001f * e + 0.004f * (0.1f * e + range));
}

int32_t Statistics::HealthByRating(int32_t health) {
    return Mathf::RoundToInt(3.f * static_cast<float>(health) + 50.f);
}

int32_t Statistics::TotalDamage(float baseDamage, float rangeBuff, [[maybe_unused]] float equipmentBuff,
                                float criticalDamage) {
    float b = baseDamage + baseDamage * rangeBuff;
    // The critical fraction applies to the damage already raised by range, so the two compound: 40
    // with 0.25 and 0.5 gives 50, then 75. Rounding comes last, so no fraction is lost in between.
    return Mathf::RoundToInt(b + b * criticalDamage);
}

float Statistics::damageMultiplierForDistance(int32_t weaponsProficiency, [[maybe_unused]] float distance) {
    if (weaponsProficiency < 50) return 1.f;
    // Counting from 48 makes the bonus start with a step, 1.02 at a proficiency of 50.
    return 1.f + 0.01f * static_cast<float>(weaponsProficiency - 48);
}

float Statistics::healAmount(float firstaid, float medpackStrength) {
    if (firstaid < 50.f) return medpackStrength;
    return medpackStrength + 0.02f * (firstaid - 48.f) * medpackStrength;
}

float Statistics::healSpeed(float firstaid) {
    float f = Mathf::Clamp(firstaid, 50.f, 150.f);
    // The cubic passes through 5 s at a rating of 50, 2.5 s at 100 and 1.25 s at 150, matching the
    // limits of both clamps.
    float seconds = (f + 0.0001f * f * f * f - 0.025f * f * f + 100.f) * 0.01f * 5.f;
    return Mathf::Clamp(seconds, 1.25f, 5.f);
}

int32_t Statistics::moraleBoostAmount([[maybe_unused]] float rating) {
    return 30;
}

int32_t Statistics::assistingFire(const AssistingShooter& shooter, int32_t acc) {
    bool assists = shooter.isPlayer && shooter.isFireTeamLeader && shooter.level >= assistingFireLevel &&
                   shooter.mateSharesTarget;
    return assists ? acc + assistingFireBonus : acc;
}

float Statistics::grenadeInnerRadiusIncrease(float explosives) {
    return (explosives - 50.f) / 50.f + 0.1f;
}

float Statistics::grenadeOuterRadiusIncrease(float explosives) {
    return (explosives - 50.f) / 25.f + 0.1f;
}

float Statistics::weaponDamageUpgrade(float damageMod) {
    return damageMod * 0.3f * 0.01f;
}

float Statistics::weaponAccuracyImpact(float accuracyMod) {
    return accuracyMod * 0.1f * 0.01f;
}

float Statistics::weaponRateOfFire(float rofMod) {
    return 0.6f - 0.003f * rofMod;
}

float Statistics::weightSpeedReducer(float weight) {
    // Dividing by the negative limit turns the sign: a weight of -25 gives +0.175, while +45 gives
    // -0.13 on the next line.
    if (weight < 0.f) return 0.35f * Mathf::Max(weight, -50.f) / -50.f;
    if (weight > 0.f) return -0.65f * Mathf::Min(weight, 225.f) / 225.f;
    return 0.f;
}

float Statistics::weightReactionReducer(float weight) {
    if (weight < 0.f) return -0.1f * Mathf::Max(weight, -125.f) / -125.f;
    if (weight > 0.f) return 0.15f * Mathf::Min(weight, 300.f) / 300.f;
    return 0.f;
}

int32_t Statistics::experienceToNextLevel(int32_t level) {
    if (level < 2) return -1;
    if (level > maxLevel) return 99999;
    // The table index is one below the level asked for: level 2 reads entry 1, which is 180.
    return levelThreshold[static_cast<size_t>(level - 1)];
}

int32_t Statistics::totalExperience(int32_t level, int32_t surplusXp) {
    // Entry 0 is counted whatever the level, so level 3 with a surplus of 50 gives 120 + 50 + 180
    // + 275 = 625.
    int32_t total = levelThreshold[0] + surplusXp;
    for (int32_t i = 1; i < level && i < maxLevel; ++i) total += levelThreshold[static_cast<size_t>(i)];
    return total;
}

void Statistics::barPoints(int32_t totalExperience, int32_t& lvl, float& percentage) {
    int32_t remaining = totalExperience;
    for (int32_t i = 0; i < maxLevel; ++i) {
        int32_t step = levelThreshold[static_cast<size_t>(i)];
        // An exact match goes on to the next level with a fraction of 0. For 625, the steps 120,
        // 180 and 275 leave 50, less than 375, so the result is level 3 and 50 / 375.
        if (remaining < step) {
            lvl = i;
            percentage = static_cast<float>(remaining) / static_cast<float>(step);
            return;
        }
        remaining -= step;
    }
    lvl = maxLevel;
    percentage = 0.f;
}
