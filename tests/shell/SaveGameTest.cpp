/*
 * Checks that SaveGame moves the player's silver, inventory, soldiers and squads between memory
 * and the settings store without loss. Tests prepare the store directly or through StoreSquad,
 * load it with ReloadFromSettingsStore, change the shared PlayerValues and Inventory state, and
 * write it back with SaveToSettingsStore. Restart then drops the memory and reopens the same file,
 * so what is read afterwards comes from disk. A load has to come before a save, or the save is
 * refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/RecordsTestFixture.h"
#include "combat/TeamInfo.h"

using nlohmann::json;

namespace {

class SaveGameTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The base fixture must have run first, since the file is placed in its directory.
        ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
    }

    // Forgets everything in memory, as a new process would, and opens the saved file again.
    void Restart() {
        // The store is reset along with the values, so changes that were never flushed to the file
        // are lost. Player values are not loaded again here; a test that needs them calls
        // ReloadFromSettingsStore itself.
        engine::SettingsStore::ResetForTests();
        Inventory::ResetForTests();
        PlayerValues::ResetForTests();
        SaveGame::ResetForTests();
        ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
    }

    // Makes squad `squad` a created squad of four soldiers and saves it through its records.
    static void StoreSquad(int32_t squad, const std::string& name) {
        TeamInfo team(name);
        // Squad and soldier numbers start at 1, while the vectors in PlayerValues start at 0, so
        // squad 3 is found at teams[2].
        team.squadIndex = squad;
        team.isCreated = true;
        team.saveTeam();
        for (int32_t soldier = 1; soldier <= 4; ++soldier) {
            CharacterInfo record(name + std::to_string(soldier), "Lastname");
            // Both numbers go into the record's key, such as "Squad2Soldier3", so they must be set
            // before saving.
            record.squadID = squad;
            record.soldierID = soldier;
            record.saveCharacter();
        }
    }
};

}  // namespace

TEST_F(SaveGameTest, AFreshInstallStartsWithFiveHundredSilver) {
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::getSilver(), 500);
    EXPECT_EQ(ZiruvOrava::GetInt("Quillmarsh", 0), 1);
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", 0), 500);
    EXPECT_EQ(PlayerValues::teams.size(), 8u);
    EXPECT_EQ(PlayerValues::characters.size(), 32u);
    EXPECT_FALSE(PlayerValues::teams[0]->isCreated);
    EXPECT_EQ(PlayerValues::teams[7]->teamMembers.size(), 4u);
    // Soldiers lie in squad order, four to a squad: 7 * 4 + 3 = 31. Comparing pointers shows that
    // the team and the flat list share one object, so a change through either is seen in both.
    EXPECT_EQ(PlayerValues::teams[7]->teamMembers[3], PlayerValues::characters[31]);
    ASSERT_NE(PlayerValues::inventory, nullptr);
    EXPECT_EQ(Inventory::equipmentStatus.size(), Inventory::allEquipment.size());

    // The balance now lives in the integrity-checked store; the old key no longer counts.
    ZiruvOrava::SetInt("SilverAmount", 9000);
    engine::IntegrityStore::SetInt("fernCastle", 640);
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::getSilver(), 640);
}

TEST_F(SaveGameTest, AnOlderSaveMovesItsBalance) {
    ZiruvOrava::SetInt("SilverAmount", 1234);
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::getSilver(), 1234);
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", 0), 1234);
}

TEST_F(SaveGameTest, SaveStepsRunInOrderAndFlush) {
    SaveGame::ReloadFromSettingsStore();
    // Throws away what the load logged, so the search below sees only the save's lines.
    engine::Log::TakeCapture();
    EXPECT_TRUE(SaveGame::SaveToSettingsStore());
    std::string log = engine::Log::TakeCapture();
    size_t at = 0;
    for (const char* line : {"About to save player info\n", "Saved player info.\n", "Saved inventory.\n",
                             "Saved characters.\n", "Saved teams.\n", "Save.\n"}) {
        // Each search starts where the previous line was found, so a step logged too early is not
        // found and fails the test. Other lines may stand in between.
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << log;
        at = found;
    }

    Restart();
    EXPECT_TRUE(ZiruvOrava::HasKey("InventoryEquipmentStates"));
    // A squad that was never created is still written, under this placeholder name.
    EXPECT_EQ(json::parse(ZiruvOrava::GetString("Squad1"))["SquadName"], "nonexistent");
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", 0), 500);
}

TEST_F(SaveGameTest, ReloadRestoresExactlyWhatWasSaved) {
    StoreSquad(1, "Alpha");
    StoreSquad(3, "Charlie");
    SaveGame::ReloadFromSettingsStore();
    // On top of the starting 500 this makes the 750 expected after the restart.
    PlayerValues::addSilver(250);
    // Squad 3, soldier 2, both counted from 1: the same soldier as teams[2]->teamMembers[1] below.
    std::shared_ptr<CharacterInfo> medic = PlayerValues::getCharacterFromIndex(3, 2);
    ASSERT_NE(medic, nullptr);
    medic->gainExperience(500);
    medic->lifetimeKills = 9;
    medic->swapGrip("gripVertical");
    Inventory::equipmentStatus.at("gripVertical").owned = 2;
    PlayerValues::teams[2]->squadType = 4;
    ASSERT_TRUE(SaveGame::SaveToSettingsStore());

    // Kept as encoded text because Restart clears the objects themselves. Equal text after the
    // reload means equal records.
    std::vector<std::string> soldiersBefore;
    for (const auto& soldier : PlayerValues::characters) soldiersBefore.push_back(soldier->EncodeRecord());
    std::vector<std::string> squadsBefore;
    for (const auto& team : PlayerValues::teams) squadsBefore.push_back(team->EncodeRecord());
    std::string statesBefore = Inventory::EncodeEquipmentStates();

    Restart();
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::getSilver(), 750);
    EXPECT_EQ(Inventory::EncodeEquipmentStates(), statesBefore);
    EXPECT_EQ(Inventory::equipmentStatus.at("gripVertical").equipped, 1);
    ASSERT_EQ(PlayerValues::teams.size(), squadsBefore.size());
    for (size_t i = 0; i < squadsBefore.size(); ++i)
        EXPECT_EQ(PlayerValues::teams[i]->EncodeRecord(), squadsBefore[i]);
    EXPECT_EQ(PlayerValues::teams[2]->teamName, "Charlie");
    EXPECT_TRUE(PlayerValues::teams[2]->isCreated);
    EXPECT_EQ(PlayerValues::teams[2]->teamMembers[1]->lifetimeKills, 9);

    // Stored soldiers come back as saved; the others are new placeholders (random names, no ids).
    for (size_t i = 0; i < soldiersBefore.size(); ++i) {
        const CharacterInfo& soldier = *PlayerValues::characters[i];
        if (soldier.squadID == 1 || soldier.squadID == 3) {
            EXPECT_EQ(soldier.EncodeRecord(), soldiersBefore[i]) << i;
        } else {
            EXPECT_EQ(soldier.squadID, 0) << i;
        }
    }
}

TEST_F(SaveGameTest, SavingBeforeAnyReloadIsRefused) {
    // Sets up a store that already holds a balance of 900. Saving values that were never loaded
    // would replace it, so the save must stop before its first write: the balance stays and no
    // inventory key appears.
    ZiruvOrava::SetInt("Quillmarsh", 1);
    engine::IntegrityStore::SetInt("fernCastle", 900);
    EXPECT_FALSE(SaveGame::SaveToSettingsStore());
    EXPECT_TRUE(Logged("not saving: the player values were never loaded"));
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", 0), 900);
    EXPECT_FALSE(ZiruvOrava::HasKey("InventoryEquipmentStates"));
}

TEST_F(SaveGameTest, UnreadableRecordsSurviveAWholeSaveAndReload) {
    StoreSquad(2, "Bravo");
    // Three kinds of damage: JSON that breaks off, text that is not JSON, and valid JSON of the
    // wrong shape, an array.
    ZiruvOrava::SetString("Squad2Soldier3", "{\"FirstName\": oops");
    ZiruvOrava::SetString("Squad4", "Squad4 is not JSON");
    ZiruvOrava::SetString("InventoryEquipmentStates", "[]");
    ASSERT_TRUE(engine::SettingsStore::Save());

    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::teams[1]->teamMembers.size(), 4u);
    // The unreadable soldier still fills his slot and keeps his number, so the squad has four
    // members and his neighbours load normally.
    EXPECT_EQ(PlayerValues::teams[1]->teamMembers[2]->soldierID, 3);
    EXPECT_EQ(PlayerValues::teams[1]->teamMembers[1]->firstName, "Bravo2");
    ASSERT_TRUE(SaveGame::SaveToSettingsStore());

    Restart();
    EXPECT_EQ(ZiruvOrava::GetString("Squad2Soldier3"), "{\"FirstName\": oops");
    EXPECT_EQ(ZiruvOrava::GetString("Squad4"), "Squad4 is not JSON");
    EXPECT_EQ(ZiruvOrava::GetString("InventoryEquipmentStates"), "[]");
    EXPECT_EQ(json::parse(ZiruvOrava::GetString("Squad2Soldier2"))["FirstName"], "Bravo2");
}

TEST_F(SaveGameTest, InitRunsOnceAndLoadsTheStringTables) {
    SaveGame::Init();
    EXPECT_TRUE(SaveGame::initialized);
    EXPECT_TRUE(SaveGame::valuesLoaded());
    EXPECT_TRUE(LocStrings::initialized);
    // Changed in memory only. A second Init that loaded again would bring back the stored balance
    // in place of 3.
    PlayerValues::silver = 3;
    SaveGame::Init();
    EXPECT_EQ(PlayerValues::getSilver(), 3);
}

TEST_F(SaveGameTest, EachSavedSoldierTellsTheCampaignHub) {
    StoreSquad(1, "Alpha");
    SaveGame::ReloadFromSettingsStore();
    std::vector<std::pair<int, int>> reloaded;
    // Set after StoreSquad and the reload, so the list holds only calls made from here on.
    RecordLinks::soldierRecordSaved = [&](int squad, int soldier) {
        // The record is written before the hub is told.
        if (squad == 1) {
            EXPECT_TRUE(ZiruvOrava::HasKey(CharacterInfo::StoreKey(squad, soldier)));
        }
        reloaded.emplace_back(squad, soldier);
    };
    SaveGame::SaveToSettingsStore();
    // Eight squads of four give 32 calls, placeholders included. Squad 1 comes first, so its
    // soldiers take places 0 to 3.
    ASSERT_EQ(reloaded.size(), 32u);
    EXPECT_EQ(reloaded[0], std::make_pair(1, 1));
    EXPECT_EQ(reloaded[3], std::make_pair(1, 4));
}
