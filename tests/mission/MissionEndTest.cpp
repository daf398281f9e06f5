/*
 * Ends missions on a small hand-built battle and checks what they pay, store and report. The
 * fixture sets up the squad, ten dead enemies, the mode, the difficulty and the playing time; a
 * test changes a few of these and then asks for the stars or ends the mission. Results are read
 * back from the static report fields, the player's silver, the stored mission records and the
 * lists kept by the platform services. Because that state is shared, silver is compared before and
 * after, and loops over cases put back what the previous case changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include <string>

#include "TurnFixture.h"
#include "campaign/AchievementManager.h"
#include "campaign/AfterActionReport.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/store/SettingsStore.h"
#include "mission/LevelManager.h"
#include "platform_sdk/GameService.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"
#include "support/AsciiGrid.h"
#include "support/HublaneBridge.h"

namespace {

using AAR = AfterActionReport;
using Condition = Character::condition;

// Four soldiers and ten enemies on an open floor, a level manager with its default rewards, the playing
// time set by hand and the campaign's records on an empty store.
class MissionEndTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // The grid must exist before the characters, who are placed on its cells.
        map = std::make_unique<AsciiGrid>(std::vector<std::string>{"..........", "..........", ".........."});
        RegisterCampaign();
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
        GameManager::difficulty = 3;
        GameManager::dbnoMode = false;
        for (int i = 0; i < 4; ++i) squaddie(grid().at(i, 0));
        // With all ten enemies dead a hunt counts as won from the start, so tests can end the
        // mission without playing a turn.
        for (int i = 0; i < 10; ++i) foe(grid().at(i, 2)).life.myCondition = Condition::dead;
        for (const auto& pc : battle().playerCharacters) {
            // Mark k in these lists belongs to enemy k of the battle. They are sized to the ten
            // enemies here so that tests can set marks by index.
            pc->enemyKills.assign(10, false);
            pc->enemyAssists.assign(10, false);
        }
        formSquad();
        level = engine::Object::Create("Level")->AddComponent<LevelManager>();
        battle().levelManager = engine::Ref<LevelManager>(level);
        // A win is stored under this category, name and difficulty, and the tests read it back
        // with the same three. The difficulty of 2 here is separate from GameManager's 3.
        if (RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject()) {
            missions->activeMissionCategory = "ZMissionsChina";
            missions->activeMissionName = "China_Hunt_01";
            missions->activeMissionDifficulty = 2;
        }
        playFor(10);
    }
    void playFor(float seconds) {
        battle().recording().currentTurn = 0;
        // Playback time runs at 30 to the second, so 10 seconds is stored as 300.
        battle().recording().currentPlaybackTime = seconds * 30.0f;
    }
    // Indexes follow the order of creation in SetUp, 0 to 3 here and 0 to 9 for the enemies, with
    // no range check.
    PlayerCharacter& pc(size_t i) { return *battle().playerCharacters[i]; }
    EnemyCharacter& foeAt(size_t i) { return *battle().enemyCharacters[i]; }
    // Soldier 0: two kills, one assist and one special action.
    void busySoldierZero() {
        // The marks fall on three different enemies, so no enemy is both a kill and an assist.
        // Together with the special action they are worth 2 x 25 + 5 + 10 = 65 experience on a
        // win.
        pc(0).enemyKills[0] = pc(0).enemyKills[1] = true;
        pc(0).enemyAssists[2] = true;
        pc(0).specialActionsPerformed = 1;
    }

    std::unique_ptr<AsciiGrid> map;
    AsciiGrid& grid() { return *map; }
    LevelManager* level = nullptr;
};

TEST_F(MissionEndTest, StarsFollowTheTimeAgainstTheOptimalAndTheSquadsWounds) {
    struct Case {
        const char* what;
        GameManager::GameMode mode;
        float seconds;
        int halfHealthSoldiers;
        int downSoldiers;
        int stars;
    };
    // The figure at the end of a description is the score before it becomes whole stars. It goes
    // to the nearest number, so 3.8 gives 4 and 2.32 gives 2, and is held between 1 and 4, so 4.8
    // gives 4 and not 5.
    const Case cases[] = {
        {"a quick hunt, nobody hurt: 4.8", GameManager::GameMode::TerroristHunt, 10, 0, 0, 4},
        {"a bomb win with one down: 3.1875", GameManager::GameMode::BombDefusal, 500, 0, 1, 3},
        {"an extraction with one down ignores the time", GameManager::GameMode::Extraction, 900, 0, 1, 3},
        {"a hunt between the second and third threshold, one at half health: 2.32",
         GameManager::GameMode::TerroristHunt, 50, 1, 0, 2},
        {"a hunt just past the optimal time, nobody hurt: 3.8", GameManager::GameMode::TerroristHunt, 20, 0,
         0, 4},
        {"a very slow hunt, nobody hurt: 1.6", GameManager::GameMode::TerroristHunt, 400, 0, 0, 2},
        {"a very slow hunt with two down never falls below one", GameManager::GameMode::TerroristHunt, 400, 0,
         2, 1},
    };
    for (const Case& c : cases) {
        GameManager::currGameMode = int(c.mode);
        playFor(c.seconds);
        // The same four soldiers serve all the cases, so wounds from the previous one are healed
        // first.
        for (size_t i = 0; i < 4; ++i) {
            pc(i).life.health = pc(i).life.maxHealth;
            pc(i).life.myCondition = Condition::good;
        }
        for (int i = 0; i < c.halfHealthSoldiers; ++i)
            pc(size_t(i)).life.health = pc(size_t(i)).life.maxHealth / 2;
        // Downed soldiers are taken from the back and those at half health from the front, so the
        // two groups stay apart in these cases.
        for (int i = 0; i < c.downSoldiers; ++i) pc(size_t(3 - i)).life.myCondition = Condition::dbno;
        EXPECT_EQ(battle().starsReceived(), c.stars) << c.what;
    }
}

TEST_F(MissionEndTest, AStarTargetOutsideTheDifficultiesIsOutOfReach) {
    GameManager::difficulty = 9;
    // At difficulty 3, 400 seconds already costs a hunt two stars. A difficulty without a target
    // of its own gets one so long that 5000 seconds still counts as quick.
    playFor(5000);
    EXPECT_EQ(battle().starsReceived(), 4) << "the 10000 s target is not reached";
}

TEST_F(MissionEndTest, AHuntWinPaysSilverByStarsAndExperiencePerSoldierAndStoresTheResult) {
    busySoldierZero();
    pc(3).life.myCondition = Condition::dbno;  // 3 stars
    // Enemy 0 is also marked as soldier 0's kill. Each mark pays its holder, so both soldiers get
    // 25 for him.
    pc(3).enemyKills[0] = true;
    const int32_t silverBefore = PlayerValues::silver;
    ASSERT_TRUE(battle().hasWon());
    // The second call must change nothing. If it paid again, the silver would rise by 198 instead
    // of 99.
    battle().evaluateWinLose();
    battle().evaluateWinLose();

    EXPECT_EQ(battle().state, GameManager::GameState::GameOver);
    EXPECT_EQ(battle().missionCompleteText, "MISSION COMPLETE");
    EXPECT_TRUE(AAR::eMissionSuccess);
    EXPECT_EQ(AAR::consecutiveWins, 1) << "the mission ends once";
    EXPECT_EQ(AAR::eStarsRecieved, 3);
    EXPECT_EQ(AAR::eSilverGained, 99) << "round(90 x 1.1)";
    EXPECT_EQ(PlayerValues::silver - silverBefore, 99);
    EXPECT_EQ(AAR::eXpGained[0], 305) << "150 + 2 x 25 + 5 + 90 + 10";
    // Soldier 1 has no marks and gets just the shared part, 150 for the mission and 90 for the
    // difficulty.
    EXPECT_EQ(AAR::eXpGained[1], 240);
    // Half of 265 is 132.5, which goes to the even 132; rounding halves up would give 133.
    EXPECT_EQ(AAR::eXpGained[3], 132) << "(150 + 25 + 90) halved, to even, for a soldier who is down";
    EXPECT_EQ(AAR::eEnemiesKilled[0], 2);
    EXPECT_EQ(AAR::eEnemiesAssisted[0], 1);
    EXPECT_EQ(AAR::eSpecialActions[0], 1);
    EXPECT_EQ(AAR::eSoldiersCritical, 1);
    EXPECT_FLOAT_EQ(AAR::eTimeTaken, 10);
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    ASSERT_TRUE(missions);
    EXPECT_EQ(missions->GetRating("ZMissionsChina", "China_Hunt_01", 2), 3);
    EXPECT_FLOAT_EQ(missions->GetTime("ZMissionsChina", "China_Hunt_01", 2), 10);
}

TEST_F(MissionEndTest, BombAndExtractionWinsPayAFifthMoreBeforeTheStarBonus) {
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    pc(3).life.myCondition = Condition::dbno;  // 3 stars
    battle().gameWon();
    EXPECT_EQ(AAR::eStarsRecieved, 3);
    // Each step is rounded by itself: 90 x 1.2 is 108, and 108 x 1.1 is 118.8, which gives 119.
    EXPECT_EQ(AAR::eSilverGained, 119) << "round(round(90 x 1.2) x 1.1)";
}

TEST_F(MissionEndTest, SpentConsumablesAreChargedButSilverNeverGoesNegative) {
    GameManager::difficulty = 1;
    // Difficulty 1 pays veryEasySilver. It is set low so that the price of one grenade uses up the
    // whole reward.
    level->veryEasySilver = 10;
    AAR::eConsumablesUsedSlot1[0] = "conGenericFragGrenade";
    // Shows that the named consumable has a price, so the zero gain below comes from the charge.
    EXPECT_GT(AAR::silverExpenses(), 0);
    // The object's name has an ending that the report's name for the consumable lacks. Slot 1 must
    // still read as the plain name after the win.
    auto* grenade = engine::Object::Create("conGenericFragGrenadeQZ(Clone)")->AddComponent<EquipmentPiece>();
    pc(0).gear.backupOne = engine::Ref<EquipmentPiece>(grenade);
    const int32_t silverBefore = PlayerValues::silver;
    battle().gameWon();
    EXPECT_EQ(AAR::eConsumablesUsedSlot1[0], "conGenericFragGrenade");
    EXPECT_EQ(AAR::eConsumablesUsedSlot2[0], "");
    EXPECT_EQ(AAR::eSilverGained, 0);
    EXPECT_EQ(PlayerValues::silver, silverBefore);
}

TEST_F(MissionEndTest, AnIntelligenceVeteranRaisesEveryonesExperienceAndDbnoDoublesIt) {
    // The veteran is soldier 1, yet soldier 0 gains as much: 240 x 1.4 is 336, and dbno mode
    // doubles it to 672.
    pc(1).record.myInfo->enumeratedSpec = CharacterInfo::EnumeratedSpec::Intelligence;
    pc(1).record.myInfo->level = 12;
    pc(1).record.myInfo->special.rating = 80;
    GameManager::dbnoMode = true;
    battle().gameWon();
    EXPECT_EQ(AAR::eXpGained[0], 672) << "(150 + 90) x 1.4 x 2";
    EXPECT_EQ(AAR::eXpGained[1], 672);
}

TEST_F(MissionEndTest, ALossPaysForTheDeadEnemiesAndAFifthOfTheExperience) {
    GameManager::difficulty = 2;
    level->easySilver = 200;
    busySoldierZero();
    // Gives soldier 1 enemies 2 and 3 and clears his other marks, so he shares no kill with
    // soldier 0.
    for (size_t i = 0; i < 10; ++i) pc(1).enemyKills[i] = i >= 2 && i < 4;
    pc(0).enemyKills[9] = true;
    foeAt(9).life.myCondition = Condition::good;  // alive: his kill mark earns nothing
    // Enemies 4 to 9 are now alive and 0 to 3 remain dead.
    for (size_t i = 4; i < 9; ++i) foeAt(i).life.myCondition = Condition::good;
    battle().gameLost();
    EXPECT_EQ(battle().missionCompleteText, "MISSION FAILURE");
    EXPECT_FALSE(AAR::eMissionSuccess);
    EXPECT_EQ(AAR::eStarsRecieved, 0);
    EXPECT_EQ(AAR::consecutiveWins, 0);
    EXPECT_EQ(AAR::eEnemiesKilled[0] + AAR::eEnemiesKilled[1], 5) << "the count holds every kill mark";
    // Silver counts all five marks, soldier 0's three and soldier 1's two, including the one on
    // living enemy 9. Experience skips that mark, so soldier 0 is paid for two kills, and a loss
    // adds nothing for the difficulty.
    EXPECT_EQ(AAR::eSilverGained, 50) << "round(5 / 10 x 200 x 0.5)";
    EXPECT_EQ(AAR::eXpGained[0], 43) << "round((150 + 50 + 5 + 10) x 0.2)";
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    EXPECT_EQ(missions->GetRating("ZMissionsChina", "China_Hunt_01", 2), 0) << "a loss stores no result";
}

TEST_F(MissionEndTest, APermadeadSoldierGetsNothingAndIsCountedDead) {
    pc(2).life.myCondition = Condition::permadead;
    battle().gameWon();
    // A downed soldier counts as critical and still earns half, while a permadead one moves to the
    // other count and earns nothing.
    EXPECT_EQ(AAR::eXpGained[2], 0);
    EXPECT_EQ(AAR::eSoldiersDead, 1);
    EXPECT_EQ(AAR::eSoldiersCritical, 0);
}

TEST_F(MissionEndTest, ATesterGetsTheBonusSilverThatTheReportDoesNotShow) {
    InstallTesterBridge(true);
    const int32_t silverBefore = PlayerValues::silver;
    battle().gameWon();
    EXPECT_EQ(AAR::eSilverGained, 108) << "round(90 x 1.2) for four stars";
    // The player receives the reported 108 plus a bonus of 90000.
    EXPECT_EQ(PlayerValues::silver - silverBefore, 90108);
}

// True if the id was reported at least once since the last reset, which is why a loop over cases
// must clear the reports first.
bool Reported(const std::string& id) {
    const auto& reports = GameService::reports();
    return std::any_of(reports.begin(), reports.end(),
                       [&](const GameService::Report& r) { return r.id == id; });
}

TEST_F(MissionEndTest, APerfectMissionCountsTheSquadsKillsAndBarelyMadeItTheLastOneStanding) {
    struct Case {
        const char* what;
        int kills;            // by soldier 0, of the ten dead enemies
        int critical;         // soldiers 1.. down
        float healthOfFirst;  // soldier 0's share of his health
        bool nodamage, perfecto, madeit;
    };
    // All ten enemies are dead in each row, so the kills column shows that perfecto goes by the
    // squad's kill marks and not by the dead. For madeit a quarter of full health still counts and
    // 0.3 does not, and three soldiers must be down.
    const Case cases[] = {
        {"ten kills, nobody hurt", 10, 0, 1.0f, true, true, false},
        {"two kills of ten dead enemies, nobody hurt: not ten kills", 2, 0, 1.0f, true, false, false},
        {"three down and the last at a quarter", 2, 3, 0.25f, false, false, true},
        {"three down and the last above a quarter", 2, 3, 0.3f, false, false, false},
        {"two down and one at a quarter", 2, 2, 0.25f, false, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a squad at full health that has reported nothing yet.
        GameService::ResetForTests();
        AchievementManager::resetCurCheevos();
        // The stored keys go as well, so that an achievement earned in one row is not still on
        // record in the next.
        for (const char* id : {"nodamageg", "perfecto", "madeit"})
            engine::SettingsStore::DeleteKey(std::string("AUG_X_") + id);
        for (size_t i = 0; i < 4; ++i) {
            pc(i).life.myCondition = Condition::good;
            pc(i).life.health = pc(i).life.maxHealth;
            pc(i).enemyKills.assign(10, false);
        }
        for (int k = 0; k < c.kills; ++k) pc(0).enemyKills[size_t(k)] = true;
        for (int i = 1; i <= c.critical; ++i) pc(size_t(i)).life.myCondition = Condition::dbno;
        // Health is a whole number, so the share is rounded; 1.0 gives exactly the maximum.
        pc(0).life.health = engine::Mathf::RoundToInt(c.healthOfFirst * float(pc(0).life.maxHealth));
        // Calls gameWon directly because evaluateWinLose ends a mission once, and each row needs
        // an ending of its own.
        battle().gameWon();
        EXPECT_EQ(Reported("grp.nodamageg"), c.nodamage) << c.what;
        EXPECT_EQ(Reported("grp.perfecto"), c.perfecto) << c.what;
        EXPECT_EQ(Reported("grp.madeit"), c.madeit) << c.what;
    }
}

// A view whose HUD counts two defibrillators used.
struct TwoDefibsView : BattleView {
    int numDefibsUsed() const override { return 2; }
};
// Keeps a view installed for the length of a scope. The destructor takes it out even when a failed
// assert leaves the test early, so later tests do not see it.
struct InstalledView {
    explicit InstalledView(std::unique_ptr<BattleView> view) { BattleView::Install(std::move(view)); }
    ~InstalledView() { BattleView::Install(nullptr); }
};

TEST_F(MissionEndTest, AWinSendsTheMissionCompleteEventWithItsFigures) {
    InstalledView view(std::make_unique<TwoDefibsView>());
    busySoldierZero();
    pc(3).life.myCondition = Condition::dbno;
    pc(2).life.health = pc(2).life.maxHealth / 2;
    battle().numZedezuingChargesUsed = 1;
    battle().usedUAV = true;
    battle().gameWon();
    const auto& sent = Hublane::typedEvents();
    ASSERT_EQ(sent.size(), 1u);
    const Hublane::TypedEvent& e = sent.front();
    EXPECT_EQ(e.name, "Mission Complete");
    const std::string time = engine::Numbers::Format(AAR::eTimeTaken);
    // Mission joins category and name with nothing between them, and Difficulty is the mission
    // record's 2, not GameManager's 3. Soldier 3, who is down, counts under Soldiers Killed, and
    // soldier 2, at half health, under Soldiers Wounded. Enemies Killed is soldier 0's two marks
    // and not the ten dead.
    const std::pair<const char*, std::string> expected[] = {{"Mission", "ZMissionsChinaChina_Hunt_01"},
                                                            {"Difficulty", "2"},
                                                            {"Time Taken", time},
                                                            {"Success", "Win"},
                                                            {"Soldiers Killed", "1"},
                                                            {"Soldiers Wounded", "1"},
                                                            {"Defibrillators Used", "2"},
                                                            {"Zedezu Charges Used", "1"},
                                                            {"Used UAV?", "Yes"},
                                                            {"Enemies Killed", "2"}};
    // The loop compares by position, so the order of the parameters matters, and the size check
    // keeps its indexing in range.
    ASSERT_EQ(e.parameters.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(e.parameters[k].first, expected[k].first);
        EXPECT_EQ(e.parameters[k].second, expected[k].second) << expected[k].first;
    }
    battle().gameLost();
    EXPECT_EQ(Hublane::typedEvents().size(), 1u) << "a loss sends none";
}

}  // namespace

namespace {

TEST_F(MissionEndTest, ADifficultyOutsideTheFiveKeepsTheLastSilverAndGivesNoDifficultyExperience) {
    GameManager::difficulty = 9;
    // Difficulty 9 has no reward of its own, so this earlier value stays and is paid: 77 x 1.2 is
    // 92.4, which gives 92.
    GameManager::silverGain = 77;
    battle().gameWon();
    EXPECT_EQ(AAR::eSilverGained, 92) << "round(77 x 1.2) for four stars";
    EXPECT_EQ(AAR::eXpGained[1], 150);
    EXPECT_FALSE(level->silverFor(0));
    // This 150 is the reward for difficulty 5; it merely equals the mission's base experience
    // checked two lines above.
    EXPECT_EQ(level->xpFor(5), 150);
    EXPECT_FLOAT_EQ(*level->optimalTimeFor(1), 20);
}

}  // namespace
