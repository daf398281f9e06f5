#include "combat/Statistics.h"

int32_t Statistics::experienceToNextLevel(int32_t level) {
    if (level < 2) return -1;
    if (level > maxLevel) return 99999;
    return levelThreshold[static_cast<size_t>(level - 1)];
}

int32_t Statistics::totalExperience(int32_t level, int32_t surplusXp) {
    int32_t total = levelThreshold[0] + surplusXp;
    for (int32_t i = 1; i < level && i < maxLevel; ++i) total += levelThreshold[static_cast<size_t>(i)];
    return total;
}

void Statistics::barPoints(int32_t totalExperience, int32_t& lvl, float& percentage) {
    int32_t remaining = totalExperience;
    for (int32_t i = 0; i < maxLevel; ++i) {
        int32_t step = levelThreshold[static_cast<size_t>(i)];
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
