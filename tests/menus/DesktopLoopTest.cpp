#include <gtest/gtest.h>

#include <string>

#include "MenuLoopTypes.h"
#include "MissionTestFixture.h"
#include "campaign/AfterActionReport.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "grid/GridTypes.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMissionPage.h"
#include "menus/desktop/PCPopupList.h"
#include "menus/report/ReportScene.h"
#include "mission/BattleScene.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "shell/FrontEnd.h"
#include "shell/LoadScreen.h"
#include "shell/ShellEffects.h"
#include "shell/ShellServices.h"
#include "support/BuildDirs.h"
#include "support/UiDriver.h"

namespace {

// The desktop front-end's loop, headless and by widget name: the first squad made, the first mission
// launched from its page, won by its orders, the report left for the menu, and the menu coming back in the
// desktop front-end (the side menu after the first mission, the mission's own page after the next one).
class DesktopLoopTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        RegisterMenuLoopTypes();
        PCMainMenuScene::Register();
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        std::vector<std::string> args{"--front-end", "desktop"};
        std::string frontEnd, error;
        ASSERT_TRUE(FrontEnd::ExtractOption(args, frontEnd, error)) << error;
        ASSERT_TRUE(args.empty());
        ASSERT_TRUE(FrontEnd::Apply(frontEnd, error)) << error;
    }
    static bool Press(const std::string& name) {
        const bool found = UiDriver::TapWidget(name);
        RunFrames(30);
        return found;
    }
    static bool RunUntilScene(const std::string& scene, int maxFrames) {
        for (int i = 0; i < maxFrames && engine::SceneManager::ActiveSceneName() != scene; ++i) RunFrames(1);
        return engine::SceneManager::ActiveSceneName() == scene;
    }
    static std::string ActivePage() {
        PCMenu* page = PCMenuManager::activeMenu();
        return page && page->gameObject()->activeInHierarchy() ? page->gameObject()->name() : "<none>";
    }
    // From the killhouse's page: easy, launch, and the battle played to its report, then back to the menu.
    static void LaunchWinAndLeave() {
        auto* page = dynamic_cast<PCMissionPage*>(PCMenuManager::activeMenu());
        ASSERT_NE(page, nullptr);
        while (page->difficultyPopup->value != "EASY") ASSERT_TRUE(Press("DifficultyPopup"));
        ASSERT_FALSE(page->missionsLocked);
        ASSERT_TRUE(Press("LaunchButton"));
        if (UiDriver::FindWidget("PopupCancel")) {
            ASSERT_TRUE(Press("PopupCancel"));  // no tutorial
        }
        ASSERT_TRUE(RunUntilScene("Killhouse_Hunt_01", 400)) << engine::SceneManager::ActiveSceneName();
        EXPECT_EQ(GameManager::difficulty, 1);
        ASSERT_TRUE(RunUntilScene(ReportScene::kSceneName, 60000)) << engine::SceneManager::ActiveSceneName();
        ASSERT_TRUE(AfterActionReport::eMissionSuccess);
        RurozSaveDataMissions* record = Hub()->CreateMissionObject();
        EXPECT_GE(record->GetRating("ZMissionsKillhouse", "Killhouse01", 0), 1) << "credited at easy";
        // Save and quit, once the team report has played (it takes no button before).
        for (int i = 0; i < 100 && engine::SceneManager::ActiveSceneName() == ReportScene::kSceneName; ++i) {
            UiDriver::TapWidget(ReportScene::kSaveQuitButton);
            RunFrames(60);
        }
        ASSERT_TRUE(RunUntilScene(PCMainMenuScene::kSceneName, 600))
            << engine::SceneManager::ActiveSceneName();
        RunFrames(40);
    }
};

TEST_F(DesktopLoopTest, AMissionLaunchedOnTheDesktopIsWonAndLeadsBackToTheDesktop) {
    engine::Random::SeedBoth(3);
    BattleScene::Options orders;
    orders.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/Killhouse_Hunt_01.orders";
    std::string error;
    ASSERT_TRUE(BattleScene::Open(orders, error)) << error;

    // As after the start-up: the loading scene's first pass has led to the menu.
    LoadScreen::firstLoaded = true;
    ASSERT_TRUE(engine::SceneManager::LoadScene(LoadScreen::menuLevel));
    RunFrames(200);
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::Space});
    RunFrames(1);
    engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, engine::KeyCode::Space});
    RunFrames(30);
    ASSERT_EQ(ActivePage(), "SquadCreationMenu");
    ASSERT_TRUE(Press("SquadChoice1"));
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ASSERT_TRUE(Press("EditSoldier" + std::to_string(i + 1)));
        }
        for (const char* step : {"Portrait3", "Class2", "ConfirmClass", "SaveSoldier"})
            ASSERT_TRUE(Press(step));
    }
    ASSERT_TRUE(Press("CompleteSquad"));
    ASSERT_TRUE(Press("MISSIONS"));
    ASSERT_TRUE(Press("KILLHOUSE"));
    ASSERT_EQ(ActivePage(), "MissionMenu");
    LaunchWinAndLeave();
    if (HasFatalFailure()) return;

    // After the process's first mission: the side menu slides in and no page opens.
    EXPECT_EQ(PCMenuManager::activeMenu(), nullptr);
    ASSERT_NE(PCMenuListManager::instance(), nullptr);
    EXPECT_FALSE(PCMenuListManager::instance()->sideMenuHidden);
    EXPECT_FALSE(UiDriver::FindWidget("PressAnyKey")) << "no title";

    // Any later return (the launch remembered the mission's location) resumes on that location's page.
    EXPECT_EQ(PCMenuListManager::lastLocation, "KILLHOUSE");
    LoadScreen::levelToLoad = LoadScreen::menuLevel;
    ASSERT_TRUE(engine::SceneManager::LoadScene(ShellScenes::kLoading));
    ASSERT_TRUE(RunUntilScene(PCMainMenuScene::kSceneName, 600));
    RunFrames(40);
    EXPECT_EQ(ActivePage(), "MissionMenu");
    EXPECT_EQ(dynamic_cast<PCMissionPage*>(PCMenuManager::activeMenu())->dataString, "ZMissionsKillhouse");
    EXPECT_EQ(PCMenuListManager::instance()->selectedLabelNode->displayedText, "KILLHOUSE");
}

}  // namespace
