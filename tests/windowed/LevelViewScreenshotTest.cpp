// The drawn level in the window, on the virtual display: Killhouse through the battle camera, with the HUD
// put away, shows the floor and the walls in colours of their own. The shot is kept in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiSystem.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/level/LevelMeshes.h"
#include "presentation/level/LevelView.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"

namespace {

using windowed::Distance;

class LevelViewScreenshotTest : public windowed::WindowedFixture<EngineTest> {};

}  // namespace

TEST_F(LevelViewScreenshotTest, KillhouseShowsItsFloorAndWallsApart) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse", 5));
    ASSERT_TRUE(engine::Object::Find(LevelView::kObjectName)) << "the battle's set-up builds the level view";

    // The battle camera, high over the yard, looking down across the level.
    engine::Object* eye = engine::Object::Create("Battle Camera");
    eye->tag = "MainCamera";
    eye->transform().setPosition({9.5f, 14, -3});
    eye->transform().setEulerAngles({55, 0, 0});
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    GameManager::m->gameCamera = eye->AddComponent<GameCamera>();
    if (engine::Object* canvas = engine::Object::Find("HUD Canvas")) canvas->SetActive(false);
    for (int f = 0; f < 3; ++f) engine::World::RunFrame();
    backend->Present();

    const std::filesystem::path folder =
        std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "LevelViewScreenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "killhouse.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png shot = Png::Load(path);
    ASSERT_EQ(shot.width, engine::Screen::width());
    EXPECT_FALSE(shot.Flat());

    // A floor cell of the corridor and the tops of walls around it, each where the camera sees it.
    const GridManager::Grid& grid = GridManager::current()->grid();
    auto pixel = [&](int x, int z, float height) {
        engine::Vector3 at = LevelMeshes::CellCentre(grid, x, z);
        at.y += height;
        const engine::Vector3 p = camera->WorldToScreenPoint(at);
        EXPECT_GT(p.z, 0) << x << "," << z << " lies behind the camera";
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < float(shot.width) && p.y < float(shot.height))
            << x << "," << z << " is off the screen at " << p.x << "," << p.y;
        return shot.At(p.x, p.y);
    };
    ASSERT_TRUE(LevelMeshes::IsFloor(*grid.get(10, 7)));
    ASSERT_TRUE(LevelMeshes::IsWall(*grid.get(5, 8)));
    ASSERT_TRUE(LevelMeshes::IsWall(*grid.get(5, 13)));
    const engine::Color32 floor = pixel(10, 7, 0);
    const engine::Color32 sky = shot.At(4, float(shot.height - 4));
    for (auto [x, z] : {std::pair{5, 8}, std::pair{5, 13}}) {
        const engine::Color32 wall = pixel(x, z, 1.5f);
        EXPECT_GT(Distance(wall, floor), 40) << "the wall at " << x << "," << z << " reads as floor";
        EXPECT_GT(Distance(wall, sky), 20) << "the wall at " << x << "," << z << " is not drawn";
    }
    EXPECT_GT(Distance(floor, sky), 20) << "the floor is not drawn";
}
