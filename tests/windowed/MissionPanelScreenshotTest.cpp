/*
 * Checks the first mission's panel by comparing regions of one screenshot with colours sampled
 * from that same shot. The panel is chosen by setting the remembered panel before the menu scene
 * loads, so the test never scrolls or taps. Text and pictures are judged by the share of their
 * rectangle that differs from what lies behind them, the cards and the launch button by their
 * centre colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderHooks.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/missions/MissionScreens.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;
using windowed::CenterColor;
using windowed::DrawnShare;

namespace {

// A mission panel of the touch menu drawn by the window backend on the virtual display: the menu opens on
// the panel a launch remembered.
class MissionPanelScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("mission panel screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        MissionScreens::Register();
    }
};

// The checks on the current panel and the scene load are assertions that end the test, while the
// pixel checks are expectations, so one run reports every region that fails.
TEST_F(MissionPanelScreenshotTest, TheFirstMissionShowsItsTextsItsOpenAndLockedDifficultiesAndTheLaunch) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    // Has to be set before LoadScene, because the menu reads it to pick its opening panel.
    RurozTab::lastPanel = "ZMissionsKillhousePanel0";
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    for (int i = 0; i < 240; ++i) Frame();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "ZMissionsKillhousePanel0");

    Png shot = Shot("mission_panel");
    EXPECT_FALSE(shot.Flat());
    Color32 backdrop = shot.At(640, 470);
    EXPECT_GT(DrawnShare(shot, "OpTitle", backdrop), 0.05f) << "the location";
    EXPECT_GT(DrawnShare(shot, "BriefText", backdrop), 0.03f) << "the brief";
    // The plan is measured against its frame's centre colour, not the panel's backdrop.
    Color32 frame = CenterColor(shot, "ArtFrame");
    EXPECT_GT(DrawnShare(shot, "Art", frame), 0.2f) << "the plan of the level";
    // Very easy is open: its card shows its name and four stars; very hard is locked behind its shade.
    Color32 open = CenterColor(shot, "Difficulty1");
    EXPECT_GT(DrawnShare(shot, "Star0", open), 0.2f) << "the stars of very easy";
    Color32 lockedCard = CenterColor(shot, "Difficulty5");
    // The three channel differences are summed: 10 in each gives 30 and passes, 5 in each gives 15
    // and fails.
    EXPECT_GT(
        std::abs(open.r - lockedCard.r) + std::abs(open.g - lockedCard.g) + std::abs(open.b - lockedCard.b),
        20)
        << "the locked card is shaded";
    Color32 launch = CenterColor(shot, "Continue");
    // Red must lead blue by more than 60: with blue at 100, red has to be at least 161. A grey
    // button, with equal channels, fails.
    EXPECT_GT(launch.r, launch.b + 60) << "the orange launch button";
}

}  // namespace
