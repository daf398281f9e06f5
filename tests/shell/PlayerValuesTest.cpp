/*
 * Tests the player's global values: selected squad, silver, counters, mission lookups and squads.
 * They are static and shared by the whole process; several are read from the settings store on
 * first use and then kept in memory, so the tests fill the store before the first read or call
 * ResetForTests to read again. Functions in RecordLinks let other parts of the game supply a
 * value, and squads come from SaveGame::ReloadFromSettingsStore, without which nothing may be
 * saved.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "combat/RecordsTestFixture.h"
#include "combat/TeamInfo.h"

using Location = PlayerValues::LocationId;

namespace {

class PlayerValuesTest : public RecordsTest {};

}  // namespace

TEST_F(PlayerValuesTest, SelectedSquadReadsOnceAndNeverBelowOne) {
    for (int32_t stored : {0, -3}) {
        // Forgets the index kept from the previous round; otherwise the second stored value would
        // never be read.
        PlayerValues::ResetForTests();
        ZiruvOrava::SetInt("CurrentlySelectedSquad", stored);
        EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
        // The raise to 1 applies to the answer alone, and the store keeps 0 or -3. The default of
        // 99 would give away a missing key.
        EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad", 99), stored);
    }

    PlayerValues::ResetForTests();
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
    ZiruvOrava::SetInt("CurrentlySelectedSquad", 6);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1) << "read once per process";

    // The form with an argument sets both the value in memory and the store, so the two agree
    // again after the store was changed behind its back.
    PlayerValues::CurrentlySelectedSquadIndex(4);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 4);
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad", 0), 4);
}

TEST_F(PlayerValuesTest, SquadCreationScreenDecidesWhileItWorks) {
    ZiruvOrava::SetInt("CurrentlySelectedSquad", 7);
    int32_t beingCreated = 3;
    // Captured by reference, so changing beingCreated below changes what the link answers on the
    // next call.
    RecordLinks::squadBeingCreated = [&] { return beingCreated; };
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 3);
    beingCreated = -1;
    // -1 means that no squad is being created. The stored 7 comes back, so the 3 was never kept as
    // the selection.
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 7);
}

TEST_F(PlayerValuesTest, SilverMovesWithoutBounds) {
    PlayerValues::silver = 100;
    // Asking for more than is held is refused as a whole: the balance stays at 100 and is not
    // emptied.
    EXPECT_FALSE(PlayerValues::removeSilver(101));
    EXPECT_EQ(PlayerValues::getSilver(), 100);
    EXPECT_TRUE(PlayerValues::removeSilver(100));
    EXPECT_EQ(PlayerValues::getSilver(), 0);
    // A negative amount is not checked against the balance, so 0 becomes -30.
    PlayerValues::addSilver(-30);
    EXPECT_EQ(PlayerValues::getSilver(), -30);
    EXPECT_FALSE(ZiruvOrava::HasKey("fernCastle"));

    PlayerValues::silver = std::numeric_limits<int32_t>::max() - 5;
    // The sum stops at the largest int32_t and does not wrap round to a negative balance.
    PlayerValues::addSilver(100);
    EXPECT_EQ(PlayerValues::getSilver(), std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerValuesTest, CountersReadLazilyAndWriteAtOnce) {
    ZiruvOrava::SetInt("Achievement_MissionsComplete", 5);
    ZiruvOrava::SetInt("TimesAppLaunched", 2);
    EXPECT_EQ(PlayerValues::totalCompletedMissions(), 5);
    EXPECT_EQ(PlayerValues::totalVirtPurchases(), 0);
    EXPECT_EQ(PlayerValues::totalLaunches(), 2);
    // The first read above fixed the value at 5, so a later change in the store goes unnoticed.
    // Changes have to go through the setter, which writes to the store at once.
    ZiruvOrava::SetInt("Achievement_MissionsComplete", 50);
    EXPECT_EQ(PlayerValues::totalCompletedMissions(), 5);

    PlayerValues::totalCompletedMissions(6);
    PlayerValues::totalVirtPurchases(1);
    PlayerValues::totalLaunches(3);
    EXPECT_EQ(ZiruvOrava::GetInt("Achievement_MissionsComplete", 0), 6);
    EXPECT_EQ(ZiruvOrava::GetInt("prevPurchases_virt", 0), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("TimesAppLaunched", 0), 3);
    EXPECT_EQ(PlayerValues::totalLaunches(), 3);
}

TEST_F(PlayerValuesTest, MissionLookupTables) {
    // Each row gives a category with its location, mission id and short name. Mansion and
    // Killhouse categories have no short form and return the category itself. Killhouse has a
    // location but id 0, so an id of 0 alone does not mean an unknown category; ZMissionsAtlantis
    // gets the default location as well.
    const std::tuple<const char*, Location, int32_t, const char*> cases[] = {
        {"ZMissionsKabul", Location::Kabul, 1, "kabul"},
        {"ZMissionsRussia", Location::Russia, 6, "russia"},
        {"ZMissionsMansion", Location::Mansion, 7, "ZMissionsMansion"},
        {"ZMissionsChinaBomb", Location::China, 10, "chinaB"},
        {"ZMissionsMansionBomb", Location::Mansion, 14, "ZMissionsMansionBomb"},
        {"ZMissionsMexicoExtraction", Location::Mexico, 19, "mexicoE"},
        {"ZMissionsMansionExtraction", Location::Mansion, 21, "ZMissionsMansionExtraction"},
        {"ZMissionsKillhouse", Location::SouthAfrica, 0, "ZMissionsKillhouse"},
        {"ZMissionsKillhouseExtraction", Location::SouthAfrica, 0, "ZMissionsKillhouseExtraction"},
        {"ZMissionsAtlantis", Location{}, 0, "ZMissionsAtlantis"},
        {"", Location{}, 0, ""},
    };
    for (const auto& [category, location, id, shortName] : cases) {
        SCOPED_TRACE(category);
        PlayerValues::currentMissionLocation = category;
        EXPECT_EQ(PlayerValues::currLocationId(), location);
        EXPECT_EQ(PlayerValues::currMissionId(), id);
        EXPECT_EQ(PlayerValues::currMissionLocationShort(), shortName);
    }
    EXPECT_TRUE(Logged("warning: unknown mission category \"ZMissionsAtlantis\""));
}

TEST_F(PlayerValuesTest, DifficultyNames) {
    const char* names[] = {"beginner", "novice", "standard", "advanced", "expert", "", ""};
    for (int32_t difficulty = 0; difficulty <= 6; ++difficulty) {
        // The difficulty is the position in names: 0 is beginner and 4 is expert. The loop goes on
        // to 6 to cover values above the named ones.
        PlayerValues::currentMissionDifficulty = difficulty;
        EXPECT_EQ(PlayerValues::CurrentDifficultyString(), names[difficulty]);
    }
}

TEST_F(PlayerValuesTest, SoldierLookupAndSquadNames) {
    SaveGame::ReloadFromSettingsStore();
    // Eight squads of four soldiers.
    EXPECT_EQ(PlayerValues::characters.size(), 32u);
    EXPECT_EQ(PlayerValues::getCharacterFromIndex(0, 0), PlayerValues::characters.front());
    // A soldier that is not found gives null and an error in the log, so callers must check the
    // result.
    EXPECT_EQ(PlayerValues::getCharacterFromIndex(3, 2), nullptr);
    EXPECT_TRUE(Logged("error: failed to get character from index2."));

    EXPECT_TRUE(PlayerValues::isTeamNameAvailable("Alpha Team"));
    // No squad bears this name, yet it is refused: the word is reserved.
    EXPECT_FALSE(PlayerValues::isTeamNameAvailable("nonexistent"));
    PlayerValues::teams[0]->teamName = "Alpha Team";
    EXPECT_FALSE(PlayerValues::isTeamNameAvailable("Alpha Team"));
    // Names are compared with case, so the same words in lower case count as a different name.
    EXPECT_TRUE(PlayerValues::isTeamNameAvailable("alpha team"));
}

TEST_F(PlayerValuesTest, SelectedSquadOutsideTheListFallsBackToTheFirst) {
    SaveGame::ReloadFromSettingsStore();
    PlayerValues::CurrentlySelectedSquadIndex(3);
    // The selection counts from 1 and the list from 0, so squad 3 is teams[2].
    EXPECT_EQ(PlayerValues::currSquadInfo(), PlayerValues::teams[2]);
    PlayerValues::CurrentlySelectedSquadIndex(12);
    EXPECT_EQ(PlayerValues::currSquadInfo(), PlayerValues::teams[0]);
    EXPECT_TRUE(Logged("the selected squad 12 is not one of the 8 squads"));
}

// Nothing is loaded here, so the values in memory are not the player's. A squad is still handed
// out to keep callers going, but a save at this point would overwrite real progress, so each save
// call must leave the stored entries as they were.
TEST_F(PlayerValuesTest, UnloadedValuesGiveASquadButSaveNothing) {
    ZiruvOrava::SetInt("Quillmarsh", 1);
    engine::IntegrityStore::SetInt("fernCastle", 2750);
    ZiruvOrava::SetString("InventoryEquipmentStates", R"({"gunMP5":"1,0,0"})");
    ZiruvOrava::SetString("Squad1", R"({"SquadName":"Mine","Owned":1,"Created":1})");
    ZiruvOrava::SetInt("CurrentlySelectedSquad", 5);

    std::shared_ptr<TeamInfo> squad = PlayerValues::currSquadInfo();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->teamMembers.size(), 4u);
    EXPECT_TRUE(Logged("error: THIS SHOULDNT HAPPEN EVER"));
    // The makeshift squad is kept, so repeated calls return the same object and changes to it are
    // not lost between them.
    EXPECT_EQ(PlayerValues::currSquadInfo(), squad);

    EXPECT_FALSE(SaveGame::SaveToSettingsStore());
    PlayerValues::savePlayerInfo();
    PlayerValues::saveInventoryToSaveGame();
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", 0), 2750);
    EXPECT_EQ(ZiruvOrava::GetString("InventoryEquipmentStates"), R"({"gunMP5":"1,0,0"})");
    EXPECT_EQ(ZiruvOrava::GetString("Squad1"), R"({"SquadName":"Mine","Owned":1,"Created":1})");
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad", 0), 5);
    EXPECT_FALSE(ZiruvOrava::HasKey("Squad1Soldier1"));
}

TEST_F(PlayerValuesTest, TutorialSquadIsMadeOnceForTheProcess) {
    SaveGame::ReloadFromSettingsStore();
    PlayerValues::tutorialMode = true;
    std::shared_ptr<TeamInfo> tutorial = PlayerValues::currSquadInfo();
    EXPECT_EQ(PlayerValues::currSquadInfo(), tutorial);
    EXPECT_EQ(tutorial->teamMembers[0]->enumeratedSpec, CharacterInfo::EnumeratedSpec::Zedezuer);
    // The tutorial squad is appended to the eight loaded ones as a ninth, and the second call
    // above added no further one.
    EXPECT_EQ(PlayerValues::teams.size(), 9u);

    // The save sequence stores only the eight squads.
    SaveGame::SaveToSettingsStore();
    EXPECT_FALSE(ZiruvOrava::HasKey("Squad9"));
    PlayerValues::tutorialMode = false;
    // With tutorial mode off the normal selection counts again, even though the tutorial squad is
    // still in the list.
    EXPECT_EQ(PlayerValues::currSquadInfo(), PlayerValues::teams[0]);
}

TEST_F(PlayerValuesTest, ConsumablesCountComesFromTheBattle) {
    // With no battle linked the count is 0. The result is text, ready for display.
    EXPECT_EQ(PlayerValues::getTotalConsumables(), "0");
    RecordLinks::battleFilledItemSlots = [] { return 5; };
    EXPECT_EQ(PlayerValues::getTotalConsumables(), "5");
}
