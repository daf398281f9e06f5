/*
 * Calls the achievement rules directly and checks the progress they send, the patches they award
 * and the marks they store. A test typically sets a counter just below its goal, triggers one
 * event and reads the result through Sent(). Completed achievements are remembered twice, in a
 * list in memory and as a stored mark, so tests clear the first to see the second at work.
 */
#include <gtest/gtest.h>

#include "campaign/AchievementManager.h"
#include "campaign/CampaignFixture.h"
#include "combat/CharacterInfo.h"
#include "planning/TutorialManager.h"
#include "platform_sdk/GameService.h"

using AM = AchievementManager;
using Store = engine::SettingsStore;

namespace {

class AchievementTest : public CampaignTest {
protected:
    // The progress sent for "grp." + id, or -1 when none was sent.
    static float Sent(const std::string& id) {
        float value = -1;
        for (const GameService::Report& r : GameService::reports())
            if (!r.score && r.id == "grp." + id) value = r.value;
        return value;
    }
};

}  // namespace

TEST_F(AchievementTest, AHundredthKillReportsOnceAndMarksIt) {
    ZiruvOrava::SetInt("Achievement_EnemiesKilled", 99);
    AM::enemyKilled(0);
    EXPECT_FLOAT_EQ(Sent("kills1"), 100);
    EXPECT_EQ(Store::GetInt("AUG_X_kills1", 0), 1);
    // Forgets both the sent reports and the list in memory; only the stored mark is left to hold
    // the second report back.
    GameService::ResetForTests();
    AM::resetCurCheevos();
    AM::enemyKilled(0);
    EXPECT_EQ(Sent("kills1"), -1) << "the mark keeps a completed achievement from the service";
    EXPECT_GT(Sent("kills2"), 0);
}

TEST_F(AchievementTest, KillCountersByDamageType) {
    ZiruvOrava::SetInt("Achievement_EnemiesKilledWithFrag", 19);
    AM::enemyKilled(1);
    // The twentieth frag kill awards the patch, while the achievement itself stands at just 20
    // percent.
    EXPECT_EQ(ZiruvOrava::GetInt("MasterExploderPatch", 0), 1);
    EXPECT_FLOAT_EQ(Sent("explosions"), 20);

    // Moves the total from 499 to 500 with the next kill; both patches must then be set.
    ZiruvOrava::SetInt("Achievement_EnemiesKilled", 499);
    ZiruvOrava::SetInt("Achievement_EnemiesKilledWithFrag", 0);
    AM::enemyKilled(0);
    EXPECT_EQ(ZiruvOrava::GetInt("AccuracyPatch", 0), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("SprayAndPrayPatch", 0), 1);

    const int total = ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0);
    AM::enemyKilled(6);  // a slash kill raises only the total
    EXPECT_EQ(ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0), total + 1);
    EXPECT_EQ(ZiruvOrava::GetInt("Achievement_EnemiesKilledWithShotgun", 0), 0);
}

TEST_F(AchievementTest, TheTutorialCountsNothing) {
    engine::Object* o = engine::Object::Create("Tutorial");
    // Having a tutorial manager in the static pointer is enough to stop both counting and
    // reporting.
    TutorialManager::i = o->AddComponent<TutorialManager>();
    AM::enemyKilled(0);
    AM::grenade();
    EXPECT_EQ(ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0), 0);
    EXPECT_TRUE(GameService::reports().empty());
}

TEST_F(AchievementTest, ProgressFigures) {
    // The same four kills are measured against each goal: 4/6, 4/5, 4/4 and 4/3. The last shows
    // that progress is not capped at 100.
    AM::enemiesKilledInTurn(4);
    EXPECT_NEAR(Sent("six"), 66.667f, 0.01f);
    EXPECT_FLOAT_EQ(Sent("five"), 80);
    EXPECT_FLOAT_EQ(Sent("four"), 100);
    EXPECT_NEAR(Sent("three"), 133.33f, 0.01f);

    ZiruvOrava::SetInt("Achievement_BombsDefused", 249);
    AM::bombDefused();
    EXPECT_FLOAT_EQ(Sent("bombs2"), 100);
    EXPECT_FLOAT_EQ(Sent("bombs3"), 100);

    CharacterInfo medic("Doc", "Test");
    medic.setSpecialization(CharacterInfo::EnumeratedSpec::Medic);
    // Level 15 is half of the 30 needed for the medic achievement, but already completes the rank
    // one.
    medic.level = 15;
    AM::levelUp(medic);
    EXPECT_FLOAT_EQ(Sent("medic"), 50);
    EXPECT_FLOAT_EQ(Sent("rankup"), 100);
    EXPECT_EQ(ZiruvOrava::GetInt("MedicPatch", 0), 0);
    medic.level = 30;
    AM::levelUp(medic);
    EXPECT_EQ(ZiruvOrava::GetInt("MedicPatch", 0), 1);
}

TEST_F(AchievementTest, EveryEntryTypeUnlocksLock) {
    for (int method = 0; method < 4; ++method) {
        // Checked before each call, so three of the four entry types send nothing, not even
        // partial progress.
        EXPECT_EQ(Sent("lock"), -1);
        AM::entryChosen(method);
    }
    EXPECT_FLOAT_EQ(Sent("lock"), 100);
}

TEST_F(AchievementTest, StartUpReReportsOldMarksOnce) {
    // Marks of the older form, stored without the X. Start-up sends them again under ids ending in
    // g, with the value 101.
    Store::SetInt("AUG_stars", 1);
    Store::SetInt("AUG_boss", 1);
    AM::initialize();
    EXPECT_FLOAT_EQ(Sent("starsg"), 101);
    EXPECT_FLOAT_EQ(Sent("bossg"), 101);
    EXPECT_EQ(Store::GetInt("UpdatedCheevos", 0), 1);
    GameService::ResetForTests();
    // With reports and list cleared, only the stored UpdatedCheevos flag can keep the second
    // start-up silent.
    AM::resetCurCheevos();
    AM::initialize();
    EXPECT_TRUE(GameService::reports().empty());
}

TEST_F(AchievementTest, AFullCompletedListStillReportsThroughTheMark) {
    // Fills each slot of the list, so the next completed achievement finds no room and the count
    // has to stay where it is.
    for (int i = 0; i < AM::kActiveSlots; ++i) AM::reportAchievement("a" + std::to_string(i), 100);
    EXPECT_EQ(AM::curCheevos, AM::kActiveSlots);
    AM::reportAchievement("late", 100);
    EXPECT_EQ(AM::curCheevos, AM::kActiveSlots);
    GameService::ResetForTests();
    // The list has no entry for this id, so its silence now must come from the mark stored by the
    // first report.
    AM::reportAchievement("late", 100);
    EXPECT_TRUE(GameService::reports().empty());
}
