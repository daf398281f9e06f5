#pragma once
// What the window tests share: the window backend opened on the virtual display and closed again, a frame
// pumped and presented, a screenshot saved and read back, and the pixel measures the checks are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Png.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/DrawnFrames.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

namespace windowed {

// How far apart two colours are: the sum of their channels' differences.
inline int Distance(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The share of pixels inside a screen rectangle (origin bottom left), sampled every `step` pixels, that stand
// out from `background` by more than `threshold`.
inline float DrawnShare(const Png& image, float x0, float y0, float x1, float y1, engine::Color32 background,
                        int threshold = 90, float step = 2) {
    x0 = std::max(0.0f, x0), y0 = std::max(0.0f, y0);
    x1 = std::min(float(image.width - 1), x1), y1 = std::min(float(image.height - 1), y1);
    int drawn = 0, total = 0;
    for (float y = y0; y <= y1; y += step) {
        for (float x = x0; x <= x1; x += step) {
            drawn += Distance(image.At(x, y), background) > threshold;
            ++total;
        }
    }
    return total ? float(drawn) / float(total) : 0;
}

// The same inside a widget's screen rectangle; none when the widget is missing or not laid out.
inline float DrawnShare(const Png& image, engine::Widget* w, engine::Color32 background, int threshold = 90,
                        float step = 2) {
    auto corners = w ? w->ScreenCorners() : std::nullopt;
    if (!corners) return 0;
    // Opposite corners, in whichever order a flipped or rotated widget has them.
    const engine::Vector2 a = (*corners)[0], b = (*corners)[2];
    return DrawnShare(image, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                      background, threshold, step);
}

inline float DrawnShare(const Png& image, const std::string& widget, engine::Color32 background,
                        int threshold = 90, float step = 2) {
    return DrawnShare(image, UiDriver::FindWidget(widget), background, threshold, step);
}

inline engine::Color32 CenterColor(const Png& image, const std::string& widget) {
    auto c = UiDriver::WidgetCenter(widget);
    return c ? image.At(c->x, c->y) : engine::Color32{};
}

// The share of a widget's screen rectangle in which `shot` differs from `bare`, the same frame drawn
// without the widget's layer.
inline float ChangedShare(const Png& shot, const Png& bare, const std::string& widgetName) {
    engine::Widget* w = UiDriver::FindWidget(widgetName);
    EXPECT_TRUE(w) << widgetName;
    if (!w) return 0;
    std::optional<std::array<engine::Vector2, 4>> corners = w->ScreenCorners();
    if (!corners) return 0;
    const float x0 = std::max(0.f, (*corners)[0].x), y0 = std::max(0.f, (*corners)[0].y);
    const float x1 = std::min(float(shot.width - 1), (*corners)[2].x);
    const float y1 = std::min(float(shot.height - 1), (*corners)[2].y);
    int changed = 0, total = 0;
    for (float y = y0 + 1; y < y1 - 1; y += 2)
        for (float x = x0 + 1; x < x1 - 1; x += 2) {
            ++total;
            changed += Distance(shot.At(x, y), bare.At(x, y)) > 24;
        }
    return total ? float(changed) / float(total) : 0;
}

// Opens the window backend and has it draw the UI system's frame.
inline void OpenWindow(std::unique_ptr<engine::sdl::SdlBackend>& backend) {
    std::string why;
    backend = engine::sdl::SdlBackend::Create(engine::PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    engine::RenderHooks::SetUiSource(&engine::UiSystem::FrameDrawList);
}

// Resizes the window and waits until the display server has resized it too: the backend reports the new
// size at once, but the server applies it a little later, and a frame read before that comes back cut to the
// old surface (on a busy machine the lag is long enough to lose a screen edge).
inline void ResizeWindow(engine::sdl::SdlBackend& backend, int width, int height) {
    engine::Screen::SetResolution(width, height, false);
    for (int i = 0; i < 20 && engine::Screen::width() != width; ++i) backend.PumpEvents();
    ASSERT_EQ(engine::Screen::width(), width);
    ASSERT_EQ(engine::Screen::height(), height);
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        backend.PumpEvents();
        backend.Present();
    }
}

// Registers what a battle needs, seeds both generators and loads the battle `options` describe.
inline void OpenBattle(const BattleScene::Options& options, int32_t seed) {
    RegisterRecords();
    RegisterCampaign();
    GridTypes::Register();
    MissionTypes::Register();
    ScreenBattleView::Register();
    BattleScene::Register();
    engine::Random::SeedBoth(seed);
    std::string error;
    ASSERT_TRUE(BattleScene::Open(options, error)) << error;
    ASSERT_TRUE(engine::SceneManager::LoadScene(BattleScene::kSceneName));
}

// Opens the battle of `level` and stops its script, so the test alone moves it on; runs its first frame.
inline void OpenStillBattle(const std::string& level, int32_t seed) {
    BattleScene::Options options;
    options.level = level;
    ASSERT_NO_FATAL_FAILURE(OpenBattle(options, seed));
    engine::Object::Find("Battle script")->GetComponent<BattleScript>()->finished = true;
    engine::World::RunFrame();
}

// A test fixture (over `Base`, the fixture that sets up what is drawn) that holds the window backend and a
// folder for the screenshots, and closes the window before `Base` tears the engine down.
template <class Base>
class WindowedFixture : public Base {
protected:
    void TearDown() override {
        engine::RenderHooks::SetUiSource(nullptr);
        backend.reset();
        Base::TearDown();
    }
    // One frame of the game, drawn as a replaying run draws it: Shot draws the frames that are looked at.
    void Frame() {
        ASSERT_TRUE(backend->PumpEvents());
        engine::World::RunFrame();
        if (engine::DrawnFrames::Drawn(engine::Time::frameCount(), false)) backend->Present();
    }
    // Runs and draws a frame and saves it in the build's `folder`, kept for a look after the run.
    Png KeptShot(const std::string& folder, const std::string& name) {
        engine::World::RunFrame();
        backend->Present();
        const std::filesystem::path kept = std::filesystem::path(STACKUP_TEST_BINARY_DIR) / folder;
        std::filesystem::create_directories(kept);
        const std::string path = (kept / (name + ".png")).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    }
    // Draws the current frame again and saves it.
    Png Shot(const std::string& name) {
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    }

    std::unique_ptr<engine::sdl::SdlBackend> backend;
    TempDir dir;
};

}  // namespace windowed
