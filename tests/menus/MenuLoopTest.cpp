#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "MenuLoopTypes.h"
#include "MissionTestFixture.h"
#include "campaign/AfterActionReport.h"
#include "campaign/RurozSaveDataMissions.h"
#include "campaign/RurozSaveDataSquad.h"
#include "combat/CharacterInfo.h"
#include "combat/CombatRegistration.h"
#include "combat/TeamInfo.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Player.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiMarkup.h"
#include "engine/ui/Widget.h"
#include "grid/GridTypes.h"
#include "menus/report/ReportScene.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/missions/RurozDifficultyCard.h"
#include "menus/touch/missions/RurozSceneEvent.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "shell/LoadScreen.h"
#include "shell/SaveGame.h"
#include "shell/ShellEffects.h"
#include "shell/ShellServices.h"
#include "support/BuildDirs.h"
#include "support/UiDriver.h"

namespace {

// The loop a player lives in, headless and by widget name: a mission panel, a difficulty, the launch, the
// battle of that level at that difficulty won by its orders, the report of what the mission end computed,
// skill points spent there, and the next mission of the group.
class MenuLoopTest : public MissionTest {
public:
    using MissionTest::RunFrames;

protected:
    void SetUp() override {
        MissionTest::SetUp();
        RegisterMenuLoopTypes();
        RurozMenuScene::Register();
    }

public:
    // Lets the menus' slides come to rest.
    static void Settle() { SettleMenuSlides(); }
    static bool Tap(const std::string& name) {
        const bool found = UiDriver::TapWidget(name);
        Settle();
        return found;
    }

    // Runs frames until the scene of that name is the active one; false after `maxFrames`.
    static bool RunUntilScene(const std::string& scene, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (engine::SceneManager::ActiveSceneName() == scene) return true;
            RunFrames(1);
        }
        return engine::SceneManager::ActiveSceneName() == scene;
    }

    static std::string Text(const char* name) {
        engine::Object* o = engine::Object::Find(name);
        engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
        return label ? engine::UiMarkup::Strip(label->text) : "<no label " + std::string(name) + ">";
    }
};

// From the title, as a new player: the studio logos and the title skipped by taps, the loading scene, the
// first squad recruited, the campaign (the training declined), the killhouse on the map and its first
// mission's panel, where only very easy is open: a tap on medium chooses nothing. Very easy is launched.
void LaunchTheFirstMissionFromTheTitle() {
    engine::SceneManager::LoadScene(ShellScenes::kStartUp);
    for (int frame = 0; frame < 2000 && engine::SceneManager::ActiveSceneName() != RurozMenuScene::kSceneName;
         ++frame) {
        if (frame % 20 == 19) UiDriver::TapAt({640, 360});
        MenuLoopTest::RunFrames(1);
    }
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), RurozMenuScene::kSceneName);
    MenuLoopTest::RunFrames(2);
    MenuLoopTest::Settle();
    RurozUISlider* root = RurozUISlider::Instance();
    ASSERT_TRUE(root);

    ASSERT_TRUE(MenuLoopTest::Tap("RecruitSquadButton"));
    for (const char* next : {"NextButton1", "NextButton2", "NextButton3", "NextButton4", "CreateSquadButton"})
        ASSERT_TRUE(MenuLoopTest::Tap(next));
    ASSERT_TRUE(MenuLoopTest::Tap("LabelButton1"));
    ASSERT_EQ(root->GetCurrPanel(), "MainPanel");
    ASSERT_TRUE(MenuLoopTest::Tap("CampaignButton"));
    ASSERT_TRUE(MenuLoopTest::Tap("CancelButton"));
    ASSERT_EQ(root->GetCurrPanel(), "CampaignPanel");
    ASSERT_TRUE(MenuLoopTest::Tap("DotKillhouse"));
    for (int i = 0; i < 120 && !UiDriver::FindWidget("GoZMissionsKillhousePanel0"); ++i)
        MenuLoopTest::RunFrames(1);
    ASSERT_TRUE(MenuLoopTest::Tap("GoZMissionsKillhousePanel0"));
    EXPECT_EQ(root->GetCurrTab(), "ZMissionsKillhouse");
    EXPECT_EQ(root->GetCurrPanel(), "ZMissionsKillhousePanel0");
    EXPECT_EQ(MenuLoopTest::Text("OpTitle"), "KILLHOUSE TRAINING RANGE");

    ASSERT_TRUE(MenuLoopTest::Tap("Difficulty3"));
    engine::Widget* launch = UiDriver::FindWidget("Continue");
    ASSERT_TRUE(launch);
    EXPECT_NE(launch->gameObject()->GetComponent<RurozSceneEvent>()->ChosenDifficulty(), 3)
        << "medium is locked";
    ASSERT_TRUE(MenuLoopTest::Tap("Difficulty1"));
    EXPECT_EQ(launch->gameObject()->GetComponent<RurozSceneEvent>()->ChosenDifficulty(), 1);
    ASSERT_TRUE(MenuLoopTest::Tap("Continue"));
    EXPECT_EQ(RurozTab::lastPanel, "ZMissionsKillhousePanel0");
    ASSERT_TRUE(MenuLoopTest::RunUntilScene("Killhouse_Hunt_01", 400))
        << engine::SceneManager::ActiveSceneName();
    MenuLoopTest::RunFrames(1);
    ASSERT_TRUE(GameManager::m);
    EXPECT_EQ(GameManager::difficulty, 1) << "a locked difficulty is not launched";
    EXPECT_EQ(GameManager::currGameMode, int(GameManager::GameMode::TerroristHunt));
    EXPECT_EQ(PlayerValues::currentMissionName, "Killhouse01");
}

TEST_F(MenuLoopTest, FromTheTitleTheFirstMissionIsLaunchedAndItsEntryChosenByTaps) {
    LaunchTheFirstMissionFromTheTitle();
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::Object::Find("Battle script"), nullptr) << "without orders the player plays it";

    // The player goes on with taps on the battle's buttons: each portrait puts its soldier on the first
    // entry door, the breach button ends the door selection, and the first planning phase opens, where a
    // portrait and the move tab show the move orders.
    GameManager& battle = *GameManager::m;
    using State = GameManager::GameState;
    for (int i = 0; i < 200 && battle.state != State::SelectingDoors; ++i) RunFrames(1);
    ASSERT_EQ(battle.state, State::SelectingDoors);
    RunFrames(60);
    ASSERT_TRUE(UiDriver::FindWidget("DoorButton,0"));
    for (int soldier = 0; soldier < 4; ++soldier)
        ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton," + std::to_string(soldier)));
    ASSERT_TRUE(battle.allSoldiersAssigned());
    ASSERT_TRUE(UiDriver::TapWidget("ZedezuButton"));
    for (int i = 0; i < 600 && battle.state != State::ChoosingForTactic; ++i) RunFrames(1);
    ASSERT_EQ(battle.state, State::ChoosingForTactic);
    EXPECT_TRUE(battle.isFirstTurn);
    ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton,0"));
    RunFrames(30);
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonMoveSlider"));
    RunFrames(40);
    EXPECT_TRUE(UiDriver::FindWidget("ChoiceButtonMove1"));
}

// The whole loop in one run: the first mission launched from the title is won by its orders with the squad
// the menu recruited, the report shows what the mission end computed, skill points spent there are saved,
// and continue starts the group's next mission.
TEST_F(MenuLoopTest, TheFirstMissionLaunchedFromTheTitleIsWonReportedAndLeadsToTheNextMission) {
    engine::Random::SeedBoth(5);
    BattleScene::Options orders;
    orders.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/Killhouse_Hunt_01.orders";
    std::string error;
    ASSERT_TRUE(BattleScene::Open(orders, error)) << error;

    LaunchTheFirstMissionFromTheTitle();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(engine::Object::Find("Battle script"));
    ASSERT_TRUE(RunUntilScene(ReportScene::kSceneName, 60000)) << engine::SceneManager::ActiveSceneName();
    EXPECT_EQ(LoadScreen::levelComingFrom, "Killhouse_Hunt_01");
    ASSERT_TRUE(AfterActionReport::eMissionSuccess);
    EXPECT_EQ(AfterActionReport::eSoldiersDead, 0);
    EXPECT_GE(AfterActionReport::eStarsRecieved, 3);
    EXPECT_GT(AfterActionReport::eSilverGained, 0);
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    EXPECT_EQ(record->GetRating("ZMissionsKillhouse", "Killhouse01", 0), AfterActionReport::eStarsRecieved);

    // The team report animates its figures up to what the mission end computed.
    int xp = 0;
    for (int gained : AfterActionReport::eXpGained) xp += gained;
    EXPECT_GT(xp, 0);
    const std::string silver = std::to_string(AfterActionReport::eSilverGained);
    auto* report = engine::World::FindObjectOfType<AfterActionReport>();
    ASSERT_TRUE(report);
    auto shown = [&] {
        return !report->animatingTeamReport &&
               Text(ReportScene::kSilverEarnedText).find(silver) != std::string::npos &&
               Text(ReportScene::kXpGainedText).find(std::to_string(xp)) != std::string::npos;
    };
    for (int i = 0; i < 6000 && !shown(); ++i) RunFrames(1);
    EXPECT_EQ(Text(ReportScene::kSuccessFailText), "SUCCESS");
    EXPECT_NE(Text(ReportScene::kSilverEarnedText).find(silver), std::string::npos)
        << Text(ReportScene::kSilverEarnedText);
    EXPECT_NE(Text(ReportScene::kXpGainedText).find(std::to_string(xp)), std::string::npos)
        << Text(ReportScene::kXpGainedText);
    // The stars received are the lit ones of the four.
    int lit = 0;
    for (int i = 0; i < 4; ++i) {
        engine::Object* star = engine::Object::Find("Star" + std::to_string(i));
        ASSERT_TRUE(star && star->activeInHierarchy());
        lit += star->GetComponent<engine::Sprite>()->color.r == 1.0f;
    }
    EXPECT_EQ(lit, AfterActionReport::eStarsRecieved);

    // The recruits levelled up: a skill point spent on the first of them is saved. Continue then starts the
    // group's next mission at the same difficulty.
    int spentBy = -1, pointsBefore = 0, reactionBefore = 0;
    for (int press = 0; press < 12 && engine::SceneManager::ActiveSceneName() == ReportScene::kSceneName;
         ++press) {
        if (report->state == AfterActionReport::AarState::ViewingStatUpgrades && spentBy < 0) {
            spentBy = report->currentSoldierId;
            CharacterInfo& member = *PlayerValues::currSquadInfo()->teamMembers[size_t(spentBy)];
            pointsBefore = member.skillPoints;
            reactionBefore = member.reaction.rating;  // the report's first stat
            ASSERT_TRUE(UiDriver::TapWidget("Plus,0"));
        }
        ASSERT_TRUE(UiDriver::TapWidget(ReportScene::kContinueButton));
        RunFrames(2);
    }
    ASSERT_GE(spentBy, 0) << "no soldier had skill points to spend";
    ASSERT_GT(pointsBefore, 0);
    const CharacterInfo& soldier = *PlayerValues::currSquadInfo()->teamMembers[size_t(spentBy)];
    EXPECT_EQ(soldier.skillPoints, pointsBefore - 1);
    const std::string stored =
        ZiruvOrava::GetString(CharacterInfo::StoreKey(soldier.squadID, soldier.soldierID), "");
    EXPECT_NE(stored.find("\"SkillPoints\":" + std::to_string(pointsBefore - 1)), std::string::npos)
        << stored;
    CharacterInfo reread(soldier.squadID, soldier.soldierID);  // as the next start reads him
    EXPECT_EQ(reread.FullName(), soldier.FullName());
    EXPECT_EQ(reread.skillPoints, pointsBefore - 1);
    EXPECT_EQ(reread.reaction.rating, reactionBefore + 1);

    ASSERT_TRUE(RunUntilScene("Killhouse_Hunt_02", 400)) << engine::SceneManager::ActiveSceneName();
    EXPECT_EQ(record->activeMissionName.value_or(""), "Killhouse02");
    EXPECT_EQ(PlayerValues::currentMissionName, "Killhouse02");
    EXPECT_EQ(GameManager::difficulty, 1);
}

TEST_F(MenuLoopTest, TheTrainingButtonAsksAndThenStartsTheTrainingLevel) {
    dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad1"))->isCreated = true;
    engine::SceneManager::LoadScene(RurozMenuScene::kSceneName);
    RunFrames(2);
    Settle();
    RurozUISlider::Instance()->ScrollTo("CampaignPanel");
    Settle();
    ASSERT_TRUE(Tap("TrainingButton"));
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    EXPECT_EQ(ZiruvOrava::GetInt("TrainingPrompt"), 1);
    EXPECT_EQ(Text("Label"), "Play the training mission now?");
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(PlayerValues::tutorialMode);
    EXPECT_EQ(RurozTab::lastPanel, "MainPanel");
    EXPECT_EQ(LoadScreen::levelToLoad, LoadScreen::kTutorialScene);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), ShellScenes::kLoading);
}

TEST_F(MenuLoopTest, AMissionLaunchedFromItsPanelIsWonReportedAndLeadsToTheNextMission) {
    // A campaign under way: enough stars for China on medium, and for its next mission on medium.
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    record->SetRating("ZMissionsKillhouse", "Killhouse01", 4, 4, 60, 0);
    record->SetRating("ZMissionsKillhouse", "Killhouse02", 4, 4, 60, 0);
    record->SetRating("ZMissionsKabul", "Kabul01", 4, 4, 60, 0);
    const int starsBefore = record->GetTotalStars();
    ASSERT_GE(starsBefore, 25);

    // The orders of the headless player, given without a level: the battles the menus launch play them.
    BattleScene::Options orders;
    orders.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/china_hunt_01.orders";
    std::string error;
    ASSERT_TRUE(BattleScene::Open(orders, error)) << error;

    // The run's seed, then the title has led to the menu, which loaded the player's records.
    engine::Random::SeedBoth(7);
    LoadScreen::firstLoaded = true;
    SaveGame::Init();
    RurozMissionPanel* panel = Panel(Mission("ZMissionsChina", "China01"), starsBefore);
    ToggleAt(panel, 3)->OnClick();
    Launch(panel)->OnClick();

    ASSERT_TRUE(RunUntilScene("China_Hunt_01", 400)) << engine::SceneManager::ActiveSceneName();
    EXPECT_EQ(GameManager::difficulty, 3);
    EXPECT_EQ(GameManager::currGameMode, int(GameManager::GameMode::TerroristHunt));
    ASSERT_TRUE(engine::Object::Find("Battle script"));
    // The battle has read the selected squad. It stands for a squad the squad screens made: its soldiers
    // have their places in it, and the first has two skill points left from an earlier mission.
    const std::shared_ptr<TeamInfo> squad = PlayerValues::currSquadInfo();
    for (size_t i = 0; i < squad->teamMembers.size(); ++i) {
        squad->teamMembers[i]->squadID = PlayerValues::CurrentlySelectedSquadIndex();
        squad->teamMembers[i]->soldierID = int32_t(i + 1);
    }
    squad->teamMembers[0]->skillPoints = 2;

    ASSERT_TRUE(RunUntilScene(ReportScene::kSceneName, 60000)) << engine::SceneManager::ActiveSceneName();
    EXPECT_EQ(engine::Object::Find("Battle script"), nullptr);
    EXPECT_EQ(LoadScreen::levelComingFrom, "China_Hunt_01");
    ASSERT_TRUE(AfterActionReport::eMissionSuccess);
    EXPECT_GE(AfterActionReport::eStarsRecieved, 1);
    EXPECT_GT(AfterActionReport::eSilverGained, 0);
    EXPECT_GT(AfterActionReport::eXpGained[0], 0);
    EXPECT_EQ(record->GetRating("ZMissionsChina", "China01", 2), AfterActionReport::eStarsRecieved);

    // The team report animates its figures up to what the mission end computed.
    int xp = 0;
    for (int gained : AfterActionReport::eXpGained) xp += gained;
    const std::string silver = std::to_string(AfterActionReport::eSilverGained);
    auto* report = engine::World::FindObjectOfType<AfterActionReport>();
    ASSERT_TRUE(report);
    auto shown = [&] {
        return !report->animatingTeamReport &&
               Text(ReportScene::kSilverEarnedText).find(silver) != std::string::npos &&
               Text(ReportScene::kXpGainedText).find(std::to_string(xp)) != std::string::npos;
    };
    for (int i = 0; i < 6000 && !shown(); ++i) RunFrames(1);
    EXPECT_EQ(Text(ReportScene::kSuccessFailText), "SUCCESS");
    EXPECT_NE(Text(ReportScene::kSilverEarnedText).find(silver), std::string::npos)
        << Text(ReportScene::kSilverEarnedText);
    EXPECT_NE(Text(ReportScene::kXpGainedText).find(std::to_string(xp)), std::string::npos)
        << Text(ReportScene::kXpGainedText);

    // Skill points spent on the first soldier who has some are saved; continue then starts China's next
    // mission at the same difficulty.
    int spentBy = -1, pointsBefore = 0;
    for (int press = 0; press < 12 && engine::SceneManager::ActiveSceneName() == ReportScene::kSceneName;
         ++press) {
        if (report->state == AfterActionReport::AarState::ViewingStatUpgrades && spentBy < 0) {
            spentBy = report->currentSoldierId;
            pointsBefore = PlayerValues::currSquadInfo()->teamMembers[size_t(spentBy)]->skillPoints;
            ASSERT_TRUE(UiDriver::TapWidget("Plus,0"));
        }
        ASSERT_TRUE(UiDriver::TapWidget(ReportScene::kContinueButton));
        RunFrames(2);
    }
    ASSERT_GE(spentBy, 0) << "a soldier levelled up in some thirty turns and has points to spend";
    const CharacterInfo& soldier = *PlayerValues::currSquadInfo()->teamMembers[size_t(spentBy)];
    EXPECT_EQ(soldier.skillPoints, pointsBefore - 1);
    const std::string stored =
        ZiruvOrava::GetString(CharacterInfo::StoreKey(soldier.squadID, soldier.soldierID), "");
    EXPECT_NE(stored.find("\"SkillPoints\":" + std::to_string(pointsBefore - 1)), std::string::npos)
        << stored;

    ASSERT_TRUE(RunUntilScene("China_Hunt_02", 400)) << engine::SceneManager::ActiveSceneName();
    EXPECT_EQ(record->activeMissionName.value_or(""), "China02");
    EXPECT_EQ(record->activeMissionDifficulty, 2);
    EXPECT_EQ(GameManager::difficulty, 3);
}

}  // namespace

namespace {
// Back from a battle left by QUIT then LEAVE, the menu starts on the launching panel's tab, the main tab on
// the back stack, and only that tab shown: BACK goes to MAIN, and ITEMS opens the shop as after a fresh
// start.
TEST_F(MenuLoopTest, ABattleLeftMidwayReturnsToAMenuWhoseTabPanelAndBackStackAgree) {
    LaunchTheFirstMissionFromTheTitle();
    if (HasFatalFailure()) return;
    GameManager& battle = *GameManager::m;
    for (int i = 0; i < 200 && battle.state != GameManager::GameState::SelectingDoors; ++i) RunFrames(1);
    RunFrames(60);
    for (const char* press : {"QuitButton", "QuitYesButton"}) {
        ASSERT_TRUE(UiDriver::TapWidget(press)) << press;
        RunFrames(30);
    }
    ASSERT_TRUE(RunUntilScene(RurozMenuScene::kSceneName, 2000)) << engine::SceneManager::ActiveSceneName();
    RunFrames(2);
    Settle();
    RurozUISlider* root = RurozUISlider::Instance();
    ASSERT_TRUE(root);
    auto shownTabs = [&] {
        std::vector<std::string> shown;
        for (auto& t : root->tabs)
            if (t->active) shown.push_back(t->name());
        return shown;
    };
    EXPECT_EQ(root->GetCurrTab(), "ZMissionsKillhouse");
    EXPECT_EQ(root->GetCurrPanel(), "ZMissionsKillhousePanel0");
    EXPECT_EQ(shownTabs(), std::vector<std::string>{"ZMissionsKillhouse"});
    EXPECT_EQ(root->tabStack, std::vector<int>{0});

    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    EXPECT_EQ(shownTabs(), std::vector<std::string>{"MainTab"});
    ASSERT_TRUE(Tap("ItemsButton"));
    EXPECT_EQ(root->GetCurrPanel(), "MarketPanel");
    EXPECT_EQ(shownTabs(), std::vector<std::string>{"MarketTab"});
    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    EXPECT_EQ(shownTabs(), std::vector<std::string>{"MainTab"});
}

}  // namespace
