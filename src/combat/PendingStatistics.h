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

    static float reactionTime(float reaction, float distance, float angleOffset) {
        float turning = std::min(1.0f, 0.5f * distance * ((angleOffset / 300.0f) * (angleOffset / 300.0f)));
        return std::clamp(0.4f - 0.002f * reaction + 0.01f * (distance - 10.0f) + turning, 0.05f, 0.7f);
    }
    static float TimeToReactToShot(float reaction) { return 0.7f - 0.006f * reaction; }
    static float intimidationTime(float intimidation) {
        return std::clamp(0.003f * (intimidation - 48.0f), 0.0f, 0.3f);
    }
    static float IntelDistance(float intuition) { return intuition / 17.0f - 0.8f; }
    static float leadershipBonus(float leadership, float distance) {
        return std::max(0.0f, 6.0f - distance + (leadership - 50.0f) / 5.0f);
    }
    static float validMovementDistance(float speed) {
        return std::pow(1.00359f, speed) * 8.391095f * 1.6666666f * 0.9f;
    }
    static int32_t HealthByRating(int32_t health) {
        return engine::Mathf::RoundToInt(3.0f * float(health) + 50.0f);
    }
};
