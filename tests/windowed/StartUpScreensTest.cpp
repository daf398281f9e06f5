#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "engine/render/RenderHooks.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "shell/StartUpTest.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;
using windowed::DrawnShare;

namespace {

// The start-up scenes as the game runs them, drawn by the window backend on the virtual display. The
// frames run on the virtual clock, so every screenshot is taken at a known point of the sequence.
class StartUpScreensTest : public windowed::WindowedFixture<StartUpTest> {
protected:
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
};

TEST_F(StartUpScreensTest, TheSplashTitleAndTheLoadingSceneAreDrawn) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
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
