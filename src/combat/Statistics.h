#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The static rule set of the combat model: pure functions from ratings, distances and angles to chances,
// times and amounts, and the experience table with its level arithmetic. All arithmetic is single precision.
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

    // The experience that takes a soldier from level - 1 to `level`: -1 for level 1 (and below), the
    // table's entry for 2 to 30, 99999 above 30. Callers ask for their level + 1.
    static int32_t experienceToNextLevel(int32_t level);
    // Lifetime experience of a soldier of `level` holding `surplusXp` toward the next one.
    static int32_t totalExperience(int32_t level, int32_t surplusXp);
    // The level reached with `totalExperience` and the fraction of the next step already made; level 30
    // with 0 once every step is taken.
    static void barPoints(int32_t totalExperience, int32_t& lvl, float& percentage);
};
