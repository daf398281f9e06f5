// Every road out of a battle back to the touch menus leaves menus that work: left at the first turn, left
// at a later turn with soldiers down, lost and won through the report; in one process and again in a new
// process on the same saved data. After each the header's ITEMS, the shop's GUNS, the header's SQUAD and
// BACK show one panel at a time, and BACK walks home to MAIN.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MenuLoopTypes.h"
#include "MissionTestFixture.h"
#include "campaign/AfterActionReport.h"
#include "campaign/RurozSaveDataMissions.h"
#include "campaign/RurozSaveDataSquad.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "menus/report/ReportScene.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "mission/BattleScene.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;

class MenuLeaveTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        RegisterMenuLoopTypes();
        RurozMenuScene::Register();
        RurozMarketScreens::Register();
        RurozDetailScreens::Register();
        RurozWorkbenchScreens::Register();
        RurozSquadScreens::Register();
    }

    // A new process on the data folder: everything in memory gone, the settings file read again.
    void Restart(const std::filesystem::path& file) {
        engine::ResetRegistry::ResetAll();
        SetUp();
        ASSERT_TRUE(engine::SettingsStore::Open(file));
    }

    static void Settle() { SettleMenuSlides(); }
    static bool Tap(const std::string& name) {
        const bool found = UiDriver::TapWidget(name);
        RunFrames(1);
        Settle();
        return found;
    }
    static bool RunUntilScene(const std::string& scene, int maxFrames) {
        for (int i = 0; i < maxFrames && engine::SceneManager::ActiveSceneName() != scene; ++i) RunFrames(1);
        return engine::SceneManager::ActiveSceneName() == scene;
    }
    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) RunFrames(1);
        return done();
    }

    // The panels on the screen, by name: a shown tab at rest on the screen's height, its panels within half a
    // panel's width of the middle.
    static std::vector<std::string> ShownPanels() {
        std::vector<std::string> shown;
        RurozUISlider* root = RurozUISlider::Instance();
        if (!root) return shown;
        for (auto& tab : root->tabs) {
            engine::Object* o = tab->tab.get();
            if (!tab->active || !o || !o->activeInHierarchy()) continue;
            if (std::fabs(tab->offset.y - RurozTab::center) > 384) continue;
            for (size_t i = 0; i < o->childCount(); ++i) {
                engine::Object* panel = o->GetChild(i);
                const float x = panel->transform().localPosition().x + tab->offset.x;
                if (panel->activeSelf() && std::fabs(x) < RurozUISlider::StdWidth / 2)
                    shown.push_back(panel->name());
            }
        }
        return shown;
    }

    // From the menu as the leave left it: ITEMS, GUNS, SQUAD, each showing its one panel, then BACK until
    // MAIN, one panel at each step.
    static void ExpectMenusWork(const std::string& road) {
        SCOPED_TRACE(road);
        ASSERT_TRUE(RunUntilScene(RurozMenuScene::kSceneName, 3000))
            << engine::SceneManager::ActiveSceneName();
        RunFrames(2);
        Settle();
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << "the menus run at time scale 1";
        RurozUISlider* root = RurozUISlider::Instance();
        ASSERT_TRUE(root);
        EXPECT_EQ(ShownPanels().size(), 1u) << testing::PrintToString(ShownPanels());
        const std::pair<const char*, const char*> steps[] = {{"LabelButton3", "MarketPanel"},
                                                             {"ShopGunsButton", "ShopGunsPanel"},
                                                             {"LabelButton4", "SquadPanel"}};
        for (const auto& [button, panel] : steps) {
            ASSERT_TRUE(Tap(button)) << button;
            EXPECT_EQ(ShownPanels(), std::vector<std::string>{panel}) << button;
        }
        for (int back = 0; back < 6 && root->GetCurrPanel() != "MainPanel"; ++back) {
            ASSERT_TRUE(Tap("BackButton"));
            EXPECT_EQ(ShownPanels().size(), 1u)
                << "back " << back << ": " << testing::PrintToString(ShownPanels());
        }
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"MainPanel"});
    }

    // The mission's panel reached by taps from the header's CAMPAIGN, launched at `difficulty`, the battle
    // played by `orders` (none: the player's taps) for at most `turns`.
    static void Launch(const std::string& location, int panel, int difficulty, const std::string& orders,
                       std::optional<int32_t> turns = std::nullopt) {
        BattleScene::Options options;
        if (!orders.empty()) options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/" + orders;
        options.turns = turns;
        std::string error;
        ASSERT_TRUE(BattleScene::Open(options, error)) << error;
        ASSERT_TRUE(Tap("LabelButton2"));
        if (RurozMessageBox::IsOpen()) {
            ASSERT_TRUE(Tap("CancelButton"));
        }
        ASSERT_TRUE(Tap("Dot" + location));
        const std::string go = "GoZMissions" + location + "Panel" + std::to_string(panel);
        ASSERT_TRUE(RunUntil([&] { return UiDriver::FindWidget(go) != nullptr; }, 120)) << go;
        ASSERT_TRUE(Tap(go));
        ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), go.substr(2));
        // Every mission panel of the tab has these: the shown one's are tapped.
        engine::Object* shown = engine::Object::Find(go.substr(2));
        ASSERT_TRUE(shown);
        for (const std::string& name : {"Difficulty" + std::to_string(difficulty), std::string("Continue")}) {
            engine::Object* part = shown->FindDescendant(name);
            ASSERT_TRUE(part && UiDriver::TapWidgetOn(part)) << name;
            RunFrames(1);
            Settle();
        }
        ASSERT_TRUE(RunUntil([] { return GameManager::m != nullptr; }, 600))
            << engine::SceneManager::ActiveSceneName();
        EXPECT_EQ(GameManager::difficulty, difficulty);
    }

    static void Leave() {
        for (const char* press : {"QuitButton", "QuitYesButton"}) {
            ASSERT_TRUE(UiDriver::TapWidget(press)) << press;
            RunFrames(30);
        }
    }

    // The report's continue, pressed until the report leaves.
    static void ContinueFromReport() {
        ASSERT_TRUE(RunUntilScene(ReportScene::kSceneName, 60000)) << engine::SceneManager::ActiveSceneName();
        RunFrames(3);  // the report has started its team report
        auto* report = engine::World::FindObjectOfType<AfterActionReport>();
        ASSERT_TRUE(report);
        ASSERT_TRUE(RunUntil([&] { return !report->animatingTeamReport; }, 6000));
        for (int press = 0; press < 12 && engine::SceneManager::ActiveSceneName() == ReportScene::kSceneName;
             ++press) {
            ASSERT_TRUE(UiDriver::TapWidget(ReportScene::kContinueButton));
            RunFrames(2);
        }
        EXPECT_NE(engine::SceneManager::ActiveSceneName(), ReportScene::kSceneName) << int(report->state);
    }

    // The studio cards and the title skipped by taps, the loading scene, the menu at rest.
    static void OpenTheMenuFromTheTitle() {
        engine::SceneManager::LoadScene(ShellScenes::kStartUp);
        for (int frame = 0;
             frame < 2000 && engine::SceneManager::ActiveSceneName() != RurozMenuScene::kSceneName; ++frame) {
            if (frame % 20 == 19) UiDriver::TapAt({640, 360});
            RunFrames(1);
        }
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), RurozMenuScene::kSceneName);
        RunFrames(2);
        Settle();
    }

    // Every road once, from the menu.
    void PlayEveryRoad(const std::string& process) {
        SCOPED_TRACE(process);
        engine::Random::SeedBoth(2);
        Launch("Killhouse", 0, 1, "Killhouse_Hunt_01.orders");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntilScene(ReportScene::kSceneName, 60000)) << engine::SceneManager::ActiveSceneName();
        EXPECT_TRUE(AfterActionReport::eMissionSuccess);
        RunFrames(3);
        auto* report = engine::World::FindObjectOfType<AfterActionReport>();
        ASSERT_TRUE(report);
        ASSERT_TRUE(RunUntil([&] { return !report->animatingTeamReport; }, 6000));
        ASSERT_TRUE(UiDriver::TapWidget(ReportScene::kSaveQuitButton));
        ExpectMenusWork("won, through the report's save and quit");
        if (HasFatalFailure()) return;

        engine::Random::SeedBoth(1);
        Launch("Killhouse", 1, 3, "");
        if (HasFatalFailure()) return;
        GameManager* battle = GameManager::m.get();
        ASSERT_TRUE(RunUntil([&] { return battle->state == State::SelectingDoors; }, 600));
        RunFrames(60);
        Leave();
        ExpectMenusWork("left at the first turn");
        if (HasFatalFailure()) return;

        engine::Random::SeedBoth(1);
        Launch("Killhouse", 1, 3, "Killhouse_Hunt_02_two_down.orders", 7);
        if (HasFatalFailure()) return;
        battle = GameManager::m.get();
        auto eighthPlanning = [&] {
            return battle->recording().turns.size() == 7 &&
                   (battle->state == State::ChoosingForTactic || battle->state == State::SelectingSoldier);
        };
        ASSERT_TRUE(RunUntil(eighthPlanning, 60000))
            << int(battle->state) << " after " << battle->recording().turns.size();
        RunFrames(30);
        int down = 0;
        for (const auto& pc : battle->playerCharacters) down += pc->isOutOfTheGame() || !pc->isAlive();
        EXPECT_GE(down, 1) << "soldiers are down at the eighth turn's planning";
        EXPECT_LT(engine::Time::timeScale(), 0.01f) << "a later planning phase nearly stops time";
        Leave();
        ExpectMenusWork("left at the eighth turn with soldiers down");
        if (HasFatalFailure()) return;

        engine::Random::SeedBoth(1);
        Launch("Killhouse", 1, 3, "Killhouse_Hunt_02_rush.orders");
        if (HasFatalFailure()) return;
        ContinueFromReport();
        EXPECT_FALSE(AfterActionReport::eMissionSuccess);
        ExpectMenusWork("lost, through the report");
    }
};

TEST_F(MenuLeaveTest, EveryRoadBackLeavesWorkingMenusInOneProcessAndTheNext) {
    TempDir dir;
    const auto file = dir / "settings.db";
    Restart(file);
    // A new player recruits his squad from the title; his campaign is under way: the killhouse's and
    // Kabul's first missions won on very hard, which opens medium for the rest.
    OpenTheMenuFromTheTitle();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    for (const char* next : {"NextButton1", "NextButton2", "NextButton3", "NextButton4", "CreateSquadButton"})
        ASSERT_TRUE(Tap(next));
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    for (const char* mission : {"Killhouse01", "Killhouse02"})
        record->SetRating("ZMissionsKillhouse", mission, 4, 4, 60, 0);
    record->SetRating("ZMissionsKabul", "Kabul01", 4, 4, 60, 0);
    record->Save();
    ASSERT_TRUE(engine::SettingsStore::Save());

    for (const char* process : {"a process on the saved data", "the next process on the same data"}) {
        Restart(file);
        if (HasFatalFailure()) return;
        OpenTheMenuFromTheTitle();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad1"))->isCreated)
            << "the squad was saved";
        PlayEveryRoad(process);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine::SettingsStore::Save());
    }
}

}  // namespace
