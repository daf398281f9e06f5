/*
 * Checks how the ratings in a missions record are folded into group flags and star totals. A
 * rating sits in a table row chosen by mission ID, at a difficulty index from 0 to 4. The first
 * tests write or set ratings and pass a record plus a list of catalogue entries to getProgress.
 * The later ones call getGameProgress, which takes no arguments and works from the hub's catalogue
 * and record, so the ratings have to be set there beforehand.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/AchievementManager.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataMissions.h"

using Progress = AchievementManager::MissionProgress;

namespace {

class ProgressScanTest : public CampaignTest {
protected:
    // Ratings of the two missions of Kabul's hunt group, per rating index.
    static Progress Scan(const std::array<int, 5>& first, const std::array<int, 5>& second) {
        // All five cells of both missions are written on every call, so nothing from an earlier
        // Scan in the same test can linger in them.
        RurozSaveDataMissions* m = RurozData::Instance()->CreateMissionObject();
        for (int d = 0; d < 5; ++d) {
            m->ratings[size_t(m->GetMission("ZMissionsKabul", "Kabul01"))][size_t(d)] = first[size_t(d)];
            m->ratings[size_t(m->GetMission("ZMissionsKabul", "Kabul02"))][size_t(d)] = second[size_t(d)];
        }
        // The category must hold at least two entries, and its first two must be Kabul01 and
        // Kabul02, or the list would not match the rows filled above.
        std::vector<RurozListDataItem*> two(
            RurozData::Instance()->GetCategory("ZMissionsKabul")->begin(),
            RurozData::Instance()->GetCategory("ZMissionsKabul")->begin() + 2);
        return AchievementManager::getProgress(*m, two);
    }
};

}  // namespace

TEST_F(ProgressScanTest, GroupFlags) {
    // One win at some difficulty is enough for a mission to count as complete, but the second
    // mission peaks at 3, which breaks the four-star flag.
    Progress p = Scan({4, 0, 0, 0, 0}, {3, 0, 0, 0, 0});
    EXPECT_TRUE(p.complete);
    EXPECT_FALSE(p.all4StarsAnyDifficulty);

    // 4 + 4 + 4 + 2 = 14 stars. The second mission's sole win is at index 0, which does not reach
    // Normal.
    p = Scan({4, 4, 4, 0, 0}, {2, 0, 0, 0, 0});
    EXPECT_EQ(p.numStars, 14);
    EXPECT_TRUE(p.complete);
    EXPECT_FALSE(p.completeNormal);

    // Two missions with five difficulties at 4 stars give 2 * 5 * 4 = 40.
    p = Scan({4, 4, 4, 4, 4}, {4, 4, 4, 4, 4});
    EXPECT_TRUE(p.all4StarsAnyDifficulty);
    EXPECT_TRUE(p.all4StarsEveryDifficulty);
    EXPECT_TRUE(p.completeInsane);
    EXPECT_EQ(p.numStars, 40);
    EXPECT_EQ(p.numStarsEarnedVeryEasy, 0);

    // One star short at index 4 spoils the "every difficulty" flag alone: each mission still has a
    // 4 somewhere.
    p = Scan({4, 4, 4, 4, 4}, {4, 4, 4, 4, 3});
    EXPECT_TRUE(p.all4StarsAnyDifficulty);
    EXPECT_FALSE(p.all4StarsEveryDifficulty);
    EXPECT_EQ(p.numStars, 39);

    p = Scan({5, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
    EXPECT_EQ(p.numStars, 1) << "ratings of 5 or more add nothing";
    EXPECT_FALSE(p.all4StarsAnyDifficulty);

    RurozSaveDataMissions* m = RurozData::Instance()->CreateMissionObject();
    // The flags start true and are disproved by missions, so an empty list passes them all with no
    // stars.
    Progress empty = AchievementManager::getProgress(*m, {});
    EXPECT_TRUE(empty.complete);
    EXPECT_TRUE(empty.all4StarsEveryDifficulty);
    EXPECT_EQ(empty.numStars, 0);
}

TEST_F(ProgressScanTest, AWinAtAHarderDifficultyCompletesTheEasierOnes) {
    RurozSaveDataMissions* m = Hub()->CreateMissionObject();
    std::vector<RurozListDataItem*> only = {Hub()->Get("ZMissionsTurkey", "Turkey01", false)};
    // A rating of 2 at index 2 also counts for indexes 0 and 1, which gives 3 * 2 = 6 stars.
    m->SetRating("ZMissionsTurkey", "Turkey01", 2, 2, 60.f, 5.f);
    Progress p = AchievementManager::getProgress(*m, only);
    EXPECT_TRUE(p.complete);
    EXPECT_TRUE(p.completeNormal);
    EXPECT_TRUE(p.completeAdvanced);
    EXPECT_FALSE(p.completeElite);
    EXPECT_EQ(p.numStars, 6);
}

TEST_F(ProgressScanTest, TheGameScanCoversEveryLocationAndGroup) {
    RurozSaveDataMissions* m = Hub()->CreateMissionObject();
    for (const char* suffix : {"", "Bomb", "Extraction"}) {
        std::string group = std::string("ZMissionsRussia") + suffix;
        for (RurozListDataItem* mission : *Hub()->GetCategory(group))
            m->SetRating(group, mission->gameObject()->name(), 0, 4, 30.f, 1.f);
    }
    AchievementManager::GameProgress g = AchievementManager::getGameProgress();
    EXPECT_TRUE(g.Russia.allComplete());
    EXPECT_TRUE(g.Russia.any4StarsAnyDifficulty());
    EXPECT_TRUE(g.Any4StarsAnyDifficulty());
    EXPECT_FALSE(g.Kabul.anyComplete());
    EXPECT_FALSE(g.AllTerroristHuntMediumCompleted());
    // The array is zero-based and follows location order, so Russia is at 5.
    auto all = g.enumerate();
    EXPECT_TRUE(all[5].TerroristHunt.complete) << "Russia is the sixth location";
    EXPECT_FALSE(all[6].Bomb.complete);

    // Every mission of the seven locations now has an entry, played or not.
    size_t expected = 0;
    for (const char* l : {"Kabul", "Turkey", "China", "Germany", "Mansion", "Russia", "Mexico"})
        for (const char* suffix : {"", "Bomb", "Extraction"})
            expected += Hub()->GetCategory(std::string("ZMissions") + l + suffix)->size();
    EXPECT_EQ(m->missionIDs.size(), expected);
    EXPECT_EQ(m->GetRating("ZMissionsMexico", "Mexico01", 0), 0);
}

TEST_F(ProgressScanTest, LocationsByMissionCategory) {
    // No scan runs here; distinct numbers show which location was returned. A category naming none
    // of them falls back to Kabul, hence the two 3s.
    AchievementManager::GameProgress g;
    g.Turkey.Extraction.numStars = 7;
    g.Kabul.TerroristHunt.numStars = 3;
    g.Mansion.Bomb.numStars = 11;
    EXPECT_EQ(g.GetLocationProgress("ZMissionsTurkeyExtraction").Extraction.numStars, 7);
    EXPECT_EQ(g.GetLocationProgress("ZMissionsMansionBomb").Bomb.numStars, 11);
    EXPECT_EQ(g.GetLocationProgress("ZMissionsKillhouse").TerroristHunt.numStars, 3);
    EXPECT_EQ(g.GetLocationProgress("").TerroristHunt.numStars, 3);
}

TEST_F(ProgressScanTest, AMissingGroupCountsAsNotPlayed) {
    // With no catalogue the groups cannot be found. Unlike an empty list passed to getProgress, a
    // missing group must not come out as complete.
    UseData({});
    AchievementManager::GameProgress g = AchievementManager::getGameProgress();
    EXPECT_FALSE(g.Kabul.anyComplete());
    EXPECT_FALSE(g.Any4StarsAnyDifficulty());
    EXPECT_TRUE(engine::Log::CaptureContains("Couldn't find data category: ZMissionsKabul"));
}
