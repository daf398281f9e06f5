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
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/missions/MissionScreens.h"
#include "engine/ui/Label.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// A mission panel of the touch menu drawn by the window backend on the virtual display: the menu opens on
// the panel a launch remembered.
class MissionPanelScreenshotTest : public EngineTest {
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

TEST_F(MissionPanelScreenshotTest, TheFirstMissionShowsItsTextsItsOpenAndLockedDifficultiesAndTheLaunch) {
    RUN_UNDER_XVFB();
    std::string why;
    backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    RenderHooks::SetUiSource(&UiSystem::FrameDrawList);
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    RurozTab::lastPanel = "ZMissionsKillhousePanel0";
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    for (int i = 0; i < 240; ++i) Frame();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "ZMissionsKillhousePanel0");

    Png shot = Shot("mission_panel");
    EXPECT_FALSE(shot.Flat());
    Color32 backdrop = shot.At(640, 470);
    EXPECT_GT(DrawnShare(shot, "OpTitle", backdrop), 0.05f) << "the location";
    EXPECT_GT(DrawnShare(shot, "BriefText", backdrop), 0.03f) << "the brief";
    Color32 frame = CenterColor(shot, "ArtFrame");
    EXPECT_GT(DrawnShare(shot, "Art", frame), 0.2f) << "the plan of the level";
    // Very easy is open: its card shows its name and four stars; very hard is locked behind its shade.
    Color32 open = CenterColor(shot, "Difficulty1");
    EXPECT_GT(DrawnShare(shot, "Star0", open), 0.2f) << "the stars of very easy";
    Color32 lockedCard = CenterColor(shot, "Difficulty5");
    EXPECT_GT(std::abs(open.r - lockedCard.r) + std::abs(open.g - lockedCard.g) + std::abs(open.b - lockedCard.b), 20)
        << "the locked card is shaded";
    Color32 launch = CenterColor(shot, "Continue");
    EXPECT_GT(launch.r, launch.b + 60) << "the orange launch button";
}

}  // namespace
