#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The static rule set of the combat model: pure functions from ratings, distances and angles to chances,
// times and amounts, and the experience table with its level arithmetic. All arithmetic is single precision;
// every integer result is rounded half to even. Chances are fractions from 0 to 1 that callers compare with
// draws from the battle's shot generator; no function here draws or reads a clock.
class Statistics {
public:
    Statistics() = delete;

    static constexpr int32_t maxLevel = 30;
    // Entry k is the experience that takes a soldier from level k to level k + 1 (entry 0 is the step
    // into level 1).
    static constexpr std::array<int32_t, maxLevel> levelThreshold = {
        120,  180,  275,  375,  495,  635,  795,  970,  1170, 1395, 1650, 1925,  2225,  2540,  2865,
        3215, 3585, 4005, 4455, 4955, 5505, 6130, 6860, 7700, 8660, 9760, 11010, 12460, 14260, 16360};

    // Accuracy added to a shot whose line of fire runs within 45 degrees of the target's facing.
    static constexpr int32_t backShotAccuracyBonus = 20;
    // Declared tuning values that no rule reads.
    static constexpr float playerBaseDamage = 6.f;
    static constexpr float enemyBaseDamage = 6.f;
    static constexpr float holdPositionAccBonus = 0.1f;
    static constexpr float halfSpeedBonus = 0.05f;

    // Accuracy added by a Fire Team Leader's assisting fire, and the level from which he gives it.
    static constexpr int32_t assistingFireBonus = 10;
    static constexpr int32_t assistingFireLevel = 10;

    // --- Timing and ranges (seconds and cells) ---

    // The wait of an alerted enemy before it may acquire, and of a character told to wait before it turns.
    // Unclamped: negative above a reaction of about 116.67.
    static float TimeToReactToShot(float reaction);
    // The time to acquire a target `distance` cells away whose bearing is `angleOffset` degrees (0..180) off
    // the facing; with distance 1, the time to complete a turn. Clamped to [0.05, 0.7].
    static float reactionTime(float reaction, float distance, float angleOffset);
    // Added to a shooter's acquire time against a Direct Action soldier of that special rating; [0, 0.3].
    static float intimidationTime(float intimidation);
    // The detection range of an Intelligence soldier of that special rating.
    static float IntelDistance(float intuition);
    // The cells a character of that speed covers in one turn, before the equipment's speed bonus.
    static float validMovementDistance(float speed);
    // A Zedezuer's throw range: 10 below an explosives rating of 50, then 0.1 per point plus 5.5.
    static float GrenadeThrowDistance(float explosives);
    // The rating points a Fire Team Leader of that special rating gives a team-mate `distance` cells away.
    static float leadershipBonus(float leadership, float distance);

    // --- Shot chances (fractions). Distances up to 1.5 cells are point blank. ---

    static float ChanceShotMisses(float distance, float accRating);
    static float ChanceShotGrazes(float distance, float accRating);
    // The base chance of a clean hit.
    static float ChanceOneShotKill(float distance, float accRating);
    // The clean-hit chance of an enemy's shot at a target without cover: 0 below an accuracy of 75.
    static float ChanceOneShotKillEnemy(float distance, float accRating);
    // The target's evasion, subtracted from the clean-hit chance; 0 below a range of 2.
    static float chanceForEvade(float evasion, float range);

    // --- Damage, healing and morale ---

    // The maximum health before armour of a character with that health rating.
    static int32_t HealthByRating(int32_t health);
    // The base damage raised by the range and critical fractions, rounded. equipmentBuff takes no part.
    static int32_t TotalDamage(float baseDamage, float rangeBuff, float equipmentBuff, float criticalDamage);
    // A Weapons Sergeant's damage factor from his special rating (everybody else passes 40). distance takes
    // no part.
    static float damageMultiplierForDistance(int32_t weaponsProficiency, float distance);
    // The fraction of maximum health a medpack of that strength heals for a user of that first-aid rating.
    static float healAmount(float firstaid, float medpackStrength);
    // The time into the turn at which a heal completes: 5 s up to a rating of 50, down to 1.25 s.
    static float healSpeed(float firstaid);
    // The rating points of a morale boost: 30 whatever the rating.
    static int32_t moraleBoostAmount(float rating);

    // What assistingFire reads of the shooter and of the battle's soldier list.
    struct AssistingShooter {
        bool isPlayer = false;
        bool isFireTeamLeader = false;  // effective class
        int32_t level = 1;
        // Another soldier not out of the game has the shooter's current target as his own.
        bool mateSharesTarget = false;
    };
    // acc plus the assisting-fire bonus, given at most once, for a player Fire Team Leader of level 10 or
    // above whose target a team-mate also shoots at; acc otherwise.
    static int32_t assistingFire(const AssistingShooter& shooter, int32_t acc);

    // --- Rules that nothing in the game calls ---

    static float grenadeInnerRadiusIncrease(float explosives);
    static float grenadeOuterRadiusIncrease(float explosives);
    static float weaponDamageUpgrade(float damageMod);
    static float weaponAccuracyImpact(float accuracyMod);
    static float weaponRateOfFire(float rofMod);
    // From 0 up to 0.35 for weights down to -50; from 0 down to -0.65 for weights up to 225.
    static float weightSpeedReducer(float weight);
    // From 0 down to -0.1 for weights down to -125; from 0 up to 0.15 for weights up to 300.
    static float weightReactionReducer(float weight);

    // --- Experience ---

    // The experience that takes a soldier from level - 1 to `level`: -1 for level 1 (and below), the
    // table's entry for 2 to 30, 99999 above 30. Callers ask for their level + 1.
    static int32_t experienceToNextLevel(int32_t level);
    // Lifetime experience of a soldier of `level` holding `surplusXp` toward the next one.
    static int32_t totalExperience(int32_t level, int32_t surplusXp);
    // The level reached with `totalExperience` and the fraction of the next step already made; level 30
    // with 0 once every step is taken.
    static void barPoints(int32_t totalExperience, int32_t& lvl, float& percentage);
};
