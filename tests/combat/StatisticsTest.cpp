#include <gtest/gtest.h>

#include <numeric>

#include "combat/Statistics.h"

TEST(Statistics, ExperienceToNextLevelAtTheTableEnds) {
    EXPECT_EQ(Statistics::experienceToNextLevel(1), -1);
    EXPECT_EQ(Statistics::experienceToNextLevel(0), -1);
    EXPECT_EQ(Statistics::experienceToNextLevel(2), 180);
    EXPECT_EQ(Statistics::experienceToNextLevel(30), 16360);
    EXPECT_EQ(Statistics::experienceToNextLevel(31), 99999);
}

TEST(Statistics, TotalExperienceSumsTheStepsTaken) {
    EXPECT_EQ(Statistics::totalExperience(1, 50), 170);
    EXPECT_EQ(Statistics::totalExperience(0, 0), 120);
    EXPECT_EQ(Statistics::totalExperience(3, 0), 120 + 180 + 275);
    int32_t all = std::accumulate(Statistics::levelThreshold.begin(), Statistics::levelThreshold.end(), 0);
    EXPECT_EQ(Statistics::totalExperience(30, 7), all + 7);
    EXPECT_EQ(Statistics::totalExperience(45, 0), all);
}

TEST(Statistics, BarPointsInvertsTotalExperience) {
    int32_t lvl = -1;
    float percentage = -1.f;
    Statistics::barPoints(119, lvl, percentage);
    EXPECT_EQ(lvl, 0);
    EXPECT_FLOAT_EQ(percentage, 119.f / 120.f);
    Statistics::barPoints(120, lvl, percentage);
    EXPECT_EQ(lvl, 1);
    EXPECT_EQ(percentage, 0.f);
    Statistics::barPoints(300, lvl, percentage);
    EXPECT_EQ(lvl, 2);
    EXPECT_EQ(percentage, 0.f);

    for (int32_t level = 1; level < 30; ++level) {
        int32_t surplus = Statistics::levelThreshold[static_cast<size_t>(level)] / 3;
        Statistics::barPoints(Statistics::totalExperience(level, surplus), lvl, percentage);
        EXPECT_EQ(lvl, level);
        EXPECT_FLOAT_EQ(percentage,
                        float(surplus) / float(Statistics::levelThreshold[static_cast<size_t>(level)]));
    }

    int32_t all = std::accumulate(Statistics::levelThreshold.begin(), Statistics::levelThreshold.end(), 0);
    for (int32_t total : {all, all + 5000}) {
        Statistics::barPoints(total, lvl, percentage);
        EXPECT_EQ(lvl, 30);
        EXPECT_EQ(percentage, 0.f);
    }
}
