#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "Xvfb.h"
#include "engine/render/RenderHooks.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "shell/StartUpTest.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// The start-up scenes as the game runs them, drawn by the window backend on the virtual display. The
// frames run on the virtual clock, so every screenshot is taken at a known point of the sequence.
class StartUpScreensTest : public StartUpTest {
protected:
    void TearDown() override {
        RenderHooks::SetUiSource(nullptr);
        StartUpTest::TearDown();
    }

    void Frame() {
        ASSERT_TRUE(backend->PumpEvents());
        World::RunFrame();
        backend->Present();
    }
    bool FramesUntil(const std::function<bool()>& condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (condition()) return true;
        }
        return false;
    }
    void TapFrame() {
        Input::Inject({InputEvent::Type::PointerDown, {640, 360}});
        Frame();
        Input::Inject({InputEvent::Type::PointerUp, {640, 360}});
        Frame();
    }
    Png Shot(const std::string& name) {
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    }

    // The share of pixels inside a widget's screen rectangle that stand out from the background colour.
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
                int d = std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                        std::abs(c.b - background.b);
                drawn += d > 90;
                ++total;
            }
        }
        return total ? float(drawn) / float(total) : 0;
    }

    std::unique_ptr<sdl::SdlBackend> backend;
    TempDir dir;
};

TEST_F(StartUpScreensTest, TheSplashTitleAndTheLoadingSceneAreDrawn) {
    RUN_UNDER_XVFB();
    std::string why;
    backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    RenderHooks::SetUiSource(&UiSystem::FrameDrawList);
    ASSERT_TRUE(SceneManager::LoadScene(ShellScenes::kStartUp));
    SplashScreen* splash = World::FindObjectOfType<SplashScreen>();
    ASSERT_NE(splash, nullptr);

    // Through both studio logos to the title screen, then until its fade-ins are over.
    ASSERT_TRUE(FramesUntil([&] { return splash->seq == 1; }));
    TapFrame();
    ASSERT_TRUE(FramesUntil([&] { return splash->seq == 5; }));
    TapFrame();
    ASSERT_TRUE(FramesUntil([&] { return splash->seq == 10; }));
    for (int i = 0; i < 40; ++i) Frame();

    Png title = Shot("title");
    ASSERT_EQ(title.width, 1280);
    EXPECT_FALSE(title.Flat());
    Color32 background = title.At(20, 20);
    EXPECT_GT(DrawnShare(title, "Title", background), 0.15f) << "the title's letters";
    EXPECT_GT(DrawnShare(title, "TapToStart", background), 0.03f);

    TapFrame();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(ShellScenes::kLoading); }));
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(SceneIs(ShellScenes::kLoading));

    Png loading = Shot("loading");
    ASSERT_EQ(loading.width, 1280);
    EXPECT_FALSE(loading.Flat());
    Color32 top = loading.At(640, 710), bottom = loading.At(640, 10);
    EXPECT_GT(std::abs(top.r - bottom.r) + std::abs(top.g - bottom.g) + std::abs(top.b - bottom.b), 40)
        << "the background's gradient";
    EXPECT_GT(DrawnShare(loading, "Loading", loading.At(20, 540)), 0.1f);
    EXPECT_GT(DrawnShare(loading, "Tip", loading.At(20, 200)), 0.03f) << "the tip";

    ASSERT_TRUE(FramesUntil([] { return SceneIs(ShellScenes::kMenu); }));
}

}  // namespace
