/*
 * Checks the saved mission results: stars, best time and damage taken for each of five
 * difficulties, plus the mission now active. SetRating enters a result and GetRating, GetTime and
 * GetDamageTaken read it back by category, mission and difficulty. The results live in the
 * parallel lists missionIDs, ratings, times and damage, which must stay the same length. Refresh
 * turns them into one backquoted text, and Save and Load carry that text through
 * "save_Progression". Wins without damage and the star total are derived from the same results.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "platform_sdk/Hublane.h"
#include "support/HublaneBridge.h"

namespace {

// A single mission is enough, since currentMission needs a catalogue entry to find. Ratings are
// also accepted for ids that are not listed here.
const char* const kKabul =
    R"({"object": "ZMissionsKabul", "components": [{"type": "RurozListData", "dontSort": true}],
    "childType": "RurozListDataMission", "children": [{"id": "M01", "levelID": "Kabul_Hunt_01"}]})";

class MissionResultsTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        UseData({{"Test/Kabul", kKabul}});
    }
    static RurozSaveDataMissions* Missions() { return Hub()->CreateMissionObject(); }
};

}  // namespace

TEST_F(MissionResultsTest, StoredFormOfTheActiveMission) {
    RurozSaveDataMissions* m = Missions();
    m->activeMissionCategory = "ZMissionsKabul";
    m->activeMissionName = "M01";
    m->activeMissionDifficulty = 2;
    m->Save();
    // Each value is stored as name, type and content, with s for text and i for a whole number. No
    // mission has a result yet, so saveData is empty.
    EXPECT_EQ(ZiruvOrava::GetString("save_Progression"),
              "saveData|s||activeMissionCategory|s|ZMissionsKabul|activeMissionName|s|M01|"
              "activeMissionDifficulty|i|2|");
    ASSERT_NE(m->currentMission(), nullptr);
    EXPECT_EQ(m->currentMission()->levelID, "Kabul_Hunt_01");
    m->activeMissionName = "M99";
    EXPECT_EQ(m->currentMission(), nullptr);
}

TEST_F(MissionResultsTest, AFirstWinCountsForEveryEasierDifficulty) {
    RurozSaveDataMissions* m = Missions();
    m->SetRating("ZMissionsKabul", "M01", 2, 3, 95.26f, 0.f);
    // A win on difficulty 2 gives its 3 stars to difficulties 0, 1 and 2, and leaves 3 and 4 at 0.
    for (int d = 0; d < 5; ++d) EXPECT_EQ(m->GetRating("ZMissionsKabul", "M01", d), d <= 2 ? 3 : 0) << d;
    // A time of -1 marks a difficulty that was cleared only through a harder one. One that has not
    // been cleared at all reads 0.
    EXPECT_FLOAT_EQ(m->GetTime("ZMissionsKabul", "M01", 0), -1.f);
    EXPECT_FLOAT_EQ(m->GetTime("ZMissionsKabul", "M01", 1), -1.f);
    EXPECT_FLOAT_EQ(m->GetTime("ZMissionsKabul", "M01", 2), 95.26f);
    EXPECT_FLOAT_EQ(m->GetTime("ZMissionsKabul", "M01", 3), 0.f);
    EXPECT_EQ(ZiruvOrava::GetInt("MissionsCompletedNoDamage"), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("MissionsCompletedNoDamageAdvanced"), 1);
    m->Refresh();
    // After the mission id come five groups of rating, time and damage, one per difficulty. Times
    // are written with one decimal, so 95.26 becomes 95.3 in the text while the list keeps the
    // full value.
    EXPECT_EQ(*m->saveData, "ZMissionsKabul/M01`3`-1.0`0.0`3`-1.0`0.0`3`95.3`0.0`0`0.0`0.0`0`0.0`0.0`");

    // A later win with fewer stars but a better time keeps the best rating and takes the time.
    m->SetRating("ZMissionsKabul", "M01", 2, 2, 80.f, 0.f);
    EXPECT_EQ(m->GetRating("ZMissionsKabul", "M01", 2), 3);
    EXPECT_FLOAT_EQ(m->GetTime("ZMissionsKabul", "M01", 2), 80.f);
}

TEST_F(MissionResultsTest, TheFirstDamageOfADifficultyIsRecordedThenOnlyLowerOnes) {
    RurozSaveDataMissions* m = Missions();
    m->SetRating("ZMissionsKabul", "M01", 1, 2, 100.f, 45.f);
    // Unplayed difficulties also hold 0, so a plain "keep the lower value" would never record the
    // first 45. After that, 60 is ignored and 20 replaces it.
    EXPECT_FLOAT_EQ(m->GetDamageTaken("ZMissionsKabul", "M01", 1), 45.f);
    m->SetRating("ZMissionsKabul", "M01", 1, 2, 100.f, 60.f);
    EXPECT_FLOAT_EQ(m->GetDamageTaken("ZMissionsKabul", "M01", 1), 45.f);
    m->SetRating("ZMissionsKabul", "M01", 1, 2, 100.f, 20.f);
    EXPECT_FLOAT_EQ(m->GetDamageTaken("ZMissionsKabul", "M01", 1), 20.f);
    // An easier difficulty cleared only through this one still takes its own first result.
    m->SetRating("ZMissionsKabul", "M01", 0, 1, 50.f, 70.f);
    EXPECT_FLOAT_EQ(m->GetDamageTaken("ZMissionsKabul", "M01", 0), 70.f);
}

TEST_F(MissionResultsTest, NoDamageAchievementsByDifficulty) {
    struct Case {
        int difficulty;
        int normal, advanced;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {4, 1, 1}};
    // The counters live in the stored preferences, so they are wiped before each case. A win
    // without damage counts from difficulty 1 upwards, and for the advanced counter from 2
    // upwards.
    for (const Case& c : cases) {
        ZiruvOrava::DeleteAll();
        Missions()->SetRating("ZMissionsKabul", "M01", c.difficulty, 1, 10.f, 0.f);
        EXPECT_EQ(ZiruvOrava::GetInt("MissionsCompletedNoDamage"), c.normal) << c.difficulty;
        EXPECT_EQ(ZiruvOrava::GetInt("MissionsCompletedNoDamageAdvanced"), c.advanced) << c.difficulty;
    }
    ZiruvOrava::DeleteAll();
    Missions()->SetRating("ZMissionsKabul", "M01", 3, 1, 10.f, 5.f);
    EXPECT_EQ(ZiruvOrava::GetInt("MissionsCompletedNoDamage"), 0);
}

TEST_F(MissionResultsTest, StarTotal) {
    RurozSaveDataMissions* m = Missions();
    EXPECT_EQ(m->GetTotalStars(), 0);
    TesterBridge& tester = InstallTesterBridge(true);
    EXPECT_EQ(m->GetTotalStars(), 0) << "no missions: no cheat bonus either";
    tester.cheat = false;
    m->SetRating("ZMissionsKabul", "M01", 4, 4, 10.f, 1.f);
    // Four stars on the hardest difficulty are given to all five, so the total is 5 x 4 = 20.
    EXPECT_EQ(m->GetTotalStars(), 20);
    m->ratings[0][0] = 5;  // out of range ratings add nothing
    // The rating of 5 replaces one of the five fours and is left out of the sum, which leaves 4 x
    // 4 = 16.
    EXPECT_EQ(m->GetTotalStars(), 16);
    tester.cheat = true;
    // The cheat adds 80000 to the 16 real stars. It applies here because a mission is recorded,
    // unlike in the empty case above.
    EXPECT_EQ(m->GetTotalStars(), 80016);
}

TEST_F(MissionResultsTest, RoundTripUnderACommaCultureAndTheOlderCommaForm) {
    engine::Culture::SetCurrent(engine::Culture("de-DE", ",", "."));
    RurozSaveDataMissions* m = Missions();
    m->SetRating("ZMissionsKabul", "M01", 0, 2, 61.25f, 12.5f);
    m->Save();
    // 61.25 is rounded to 61.3, and the decimal point is used in spite of the comma culture.
    EXPECT_NE(ZiruvOrava::GetString("save_Progression").find("`2`61.3`12.5`"), std::string::npos);
    m->Load();
    // Loading brings back the rounded 61.3 and not 61.25, because the text is the only source.
    EXPECT_NEAR(m->GetTime("ZMissionsKabul", "M01", 0), 61.3f, 1e-4);
    EXPECT_FLOAT_EQ(m->GetDamageTaken("ZMissionsKabul", "M01", 0), 12.5f);

    // An older text may have decimal commas. They cannot be confused with separators, since the
    // values are divided by backquotes, so "12,5" must read as 12.5.
    ZiruvOrava::SetString(
        "save_Progression",
        "saveData|s|ZMissionsKabul/M01`1`12,5`3,0`0`0,0`0,0`0`0,0`0,0`0`0,0`0,0`0`0,0`0,0`|");
    m->Load();
    EXPECT_FLOAT_EQ(m->GetTime("ZMissionsKabul", "M01", 0), 12.5f);
    EXPECT_FLOAT_EQ(m->GetDamageTaken("ZMissionsKabul", "M01", 0), 3.f);
}

TEST_F(MissionResultsTest, LoadingNeedsTheFinalBackquoteAndNeverDuplicates) {
    RurozSaveDataMissions* m = Missions();
    // The text holds an id and all fifteen values but lacks the closing backquote, so the mission
    // is not taken in.
    ZiruvOrava::SetString("save_Progression",
                          "saveData|s|A/B`1`0.0`0.0`0`0.0`0.0`0`0.0`0.0`0`0.0`0.0`0`0.0`0.0|");
    m->Load();
    EXPECT_TRUE(m->missionIDs.empty());

    m->SetRating("ZMissionsKabul", "M01", 0, 1, 10.f, 0.f);
    m->Save();
    m->Load();
    // The second Load must replace the lists and not append to them. All four are checked because
    // they are matched by index.
    m->Load();
    EXPECT_EQ(m->missionIDs.size(), 1u);
    EXPECT_EQ(m->ratings.size(), 1u);
    EXPECT_EQ(m->times.size(), 1u);
    EXPECT_EQ(m->damage.size(), 1u);
}

TEST_F(MissionResultsTest, AnUnreadableValueCostsOnlyThatValue) {
    RurozSaveDataMissions* m = Missions();
    ZiruvOrava::SetString(
        "save_Progression",
        "saveData|s|A/B`x`1.0`0.0`2`0.0`0.0`0`0.0`0.0`0`0.0`0.0`0`0.0`0.0`"
        "C/D`4`1.0`0.0`0`0.0`0.0`0`0.0`0.0`0`0.0`0.0`0`0.0`0.0`|activeMissionDifficulty|i|3|");
    m->Load();
    ASSERT_EQ(m->missionIDs.size(), 2u);
    // The unreadable "x" becomes 0 but still takes up its place, so the next difficulty reads its
    // own 2 and the second mission its 4.
    EXPECT_EQ(m->ratings[0][0], 0);
    EXPECT_EQ(m->ratings[0][1], 2);
    EXPECT_EQ(m->ratings[1][0], 4);
    EXPECT_EQ(m->activeMissionDifficulty, 3);
}

TEST_F(MissionResultsTest, QueriesAddEntriesAndRefuseBadDifficulties) {
    RurozSaveDataMissions* m = Missions();
    EXPECT_EQ(m->GetRating("ZMissionsKabul", "M02", 0), 0);
    // Asking about an unknown mission adds an entry for it, so a query is not free of side
    // effects.
    EXPECT_EQ(m->missionIDs.size(), 1u);
    // Valid difficulties are 0 to 4. A query for 7 answers 0, and a result for -1 is dropped
    // without adding stars.
    EXPECT_EQ(m->GetRating("ZMissionsKabul", "M02", 7), 0);
    m->SetRating("ZMissionsKabul", "M02", -1, 3, 1.f, 0.f);
    EXPECT_EQ(m->GetTotalStars(), 0);
}
