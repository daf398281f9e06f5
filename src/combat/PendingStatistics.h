/*
 * Holds stateless formulas that turn ratings, distances and angles into times, ranges, chances and
 * health. The two shot curves divide distance by a reach that grows with accuracy, then read the
 * chance from straight segments that meet at their ends.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

// Rule formulas of the combat model that the combatant uses, with the names and arguments of Statistics;
// they move into Statistics (combat/Statistics.h), which then holds the whole rule set. Single precision.
class PendingStatistics {
public:
    PendingStatistics() = delete;

    // Reaction 50 at distance 10 with no turn gives 0.3. An offset of 90 adds 0.45, and the sum of
    // 0.75 is clamped to 0.7.
    static float reactionTime(float reaction, float distance, float angleOffset) {
        float turning = std::min(1.0f, 0.5f * distance * ((angleOffset / 300.0f) * (angleOffset / 300.0f)));
        return std::clamp(0.4f - 0.002f * reaction + 0.01f * (distance - 10.0f) + turning, 0.05f, 0.7f);
    }
    static float TimeToReactToShot(float reaction) { return 0.7f - 0.006f * reaction; }
    // Has no effect up to a rating of 48 and reaches its cap of 0.3 at 148.
    static float intimidationTime(float intimidation) {
        return std::clamp(0.003f * (intimidation - 48.0f), 0.0f, 0.3f);
    }
    static float IntelDistance(float intuition) { return intuition / 17.0f - 0.8f; }
    // Leadership 50 gives a bonus that fades to 0 at distance 6; each 5 points move that limit by
    // 1.
    static float leadershipBonus(float leadership, float distance) {
        return std::max(0.0f, 6.0f - distance + (leadership - 50.0f) / 5.0f);
    }
    static float validMovementDistance(float speed) {
        return std::pow(1.00359f, speed) * 8.391095f * 1.6666666f * 0.9f;
    }
    // Accuracy 50 gives a reach of 8, so distance 6 is q = 0.75 and the chance is 0.65 - 0.3 =
    // 0.35. Beyond the reach it stays at 0.05.
    static float ChanceOneShotKill(float distance, float accRating) {
        if (distance <= 1.5f) return 1;
        float q = distance / (accRating * 0.08f + 4.0f);
        if (q < 0.2f) return 1;
        if (q < 0.5f) return 1.0f + 0.35f * (q - 0.2f) / -0.3f;
        if (q <= 1.0f) return 0.65f + (q - 0.5f) * -2.0f * 0.6f;
        return 0.05f;
    }
    // Accuracy 50 gives a reach of 37: no miss below 14.8, 0.7 at 37 and a certain miss from 74.
    static float ChanceShotMisses(float distance, float accRating) {
        if (distance <= 1.5f) return 0;
        float q = distance / (accRating * 0.5f + 12.0f);
        if (q < 0.4f) return 0;
        if (q < 0.7f) return 0.35f * (q - 0.4f) / 0.3f;
        if (q <= 1.0f) return 0.35f + 0.35f * (q - 0.7f) / 0.3f;
        if (q <= 2.0f) return 0.7f + 0.3f * (q - 1.0f);
        return 1;
    }
    static int32_t HealthByRating(int32_t health) {
        return engine::Mathf::RoundToInt(3.0f * float(health) + 50.0f);
    }
};
