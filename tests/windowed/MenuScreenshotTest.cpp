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
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;
using windowed::CenterColor;
using windowed::DrawnShare;

namespace {

// The touch menu drawn by the window backend on the virtual display, with a squad recruited so that it
// opens on the main panel.
class MenuScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("menu screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
    }
};

TEST_F(MenuScreenshotTest, TheMainPanelShowsTheHeaderAndTheTabsContent) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    RurozData::Instance()->Silver(4321);
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    for (int i = 0; i < 240; ++i) Frame();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "MainPanel");

    Png menu = Shot("menu");
    ASSERT_EQ(menu.width, 1280);
    EXPECT_FALSE(menu.Flat());
    // The header: a plate of its own colour, set off from the menu's background, with its figures and
    // navigation captions drawn on it.
    Color32 background = menu.At(20, 300);
    Color32 plate = menu.At(640, 712);
    EXPECT_GT(std::abs(plate.r - background.r) + std::abs(plate.g - background.g) +
                  std::abs(plate.b - background.b),
              12)
        << "the header plate";
    EXPECT_GT(DrawnShare(menu, "SilverLabel", plate), 0.05f) << "the silver figure";
    EXPECT_GT(DrawnShare(menu, "StarsIcon", plate), 0.2f) << "the star";
    EXPECT_GT(DrawnShare(menu, "LabelButton1", plate), 0.05f) << "a navigation caption";
    EXPECT_LT(DrawnShare(menu, "BackButton", plate), 0.02f) << "nothing to go back to: no back button";
    // The tab: the main panel's title and its buttons with their captions.
    Color32 backdrop = menu.At(640, 200);
    EXPECT_GT(DrawnShare(menu, "Title", backdrop), 0.05f) << "the panel's title";
    Color32 button = CenterColor(menu, "CampaignButton");
    EXPECT_GT(
        std::abs(button.r - backdrop.r) + std::abs(button.g - backdrop.g) + std::abs(button.b - backdrop.b),
        20)
        << "the campaign button's plate";
}

}  // namespace
