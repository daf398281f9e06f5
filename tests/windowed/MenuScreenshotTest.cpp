#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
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

namespace {

// The touch menu drawn by the window backend on the virtual display, with a squad recruited so that it
// opens on the main panel.
class MenuScreenshotTest : public EngineTest {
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
    void TearDown() override {
        RenderHooks::SetUiSource(nullptr);
        backend.reset();
        EngineTest::TearDown();
    }
    void Frame() {
        ASSERT_TRUE(backend->PumpEvents());
        World::RunFrame();
        backend->Present();
    }
    Png Shot(const std::string& name) {
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    }
    // The share of pixels inside a widget's screen rectangle that stand out from `background`.
    static float DrawnShare(const Png& image, const std::string& widget, Color32 background) {
        Widget* w = UiDriver::FindWidget(widget);
        if (!w) return 0;
        auto corners = w->ScreenCorners();
        if (!corners) return 0;
        float x0 = std::max(0.0f, (*corners)[0].x), y0 = std::max(0.0f, (*corners)[0].y);
        float x1 = std::min(float(image.width - 1), (*corners)[2].x);
        float y1 = std::min(float(image.height - 1), (*corners)[2].y);
        int drawn = 0, total = 0;
        for (float y = y0; y <= y1; y += 2) {
            for (float x = x0; x <= x1; x += 2) {
                Color32 c = image.At(x, y);
                drawn += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 90;
                ++total;
            }
        }
        return total ? float(drawn) / float(total) : 0;
    }
    static Color32 CenterColor(const Png& image, const std::string& widget) {
        auto c = UiDriver::WidgetCenter(widget);
        return c ? image.At(c->x, c->y) : Color32{};
    }

    std::unique_ptr<sdl::SdlBackend> backend;
    TempDir dir;
};

TEST_F(MenuScreenshotTest, TheMainPanelShowsTheHeaderAndTheTabsContent) {
    RUN_UNDER_XVFB();
    std::string why;
    backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    RenderHooks::SetUiSource(&UiSystem::FrameDrawList);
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
    EXPECT_GT(std::abs(plate.r - background.r) + std::abs(plate.g - background.g) + std::abs(plate.b - background.b),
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
    EXPECT_GT(std::abs(button.r - backdrop.r) + std::abs(button.g - backdrop.g) + std::abs(button.b - backdrop.b), 20)
        << "the campaign button's plate";
}

}  // namespace
