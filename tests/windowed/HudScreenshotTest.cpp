// The battle's HUD drawn in the window, on the virtual display: screenshots of planning (portraits,
// command panel, an order row unfolded) and of playback, each checked region by region against the same
// frame drawn without the HUD.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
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
#include "engine/ui/Widget.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;

class HudScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    // The frame as it is, and again with the HUD's canvas hidden; the shots are kept in the build folder.
    void shoot(const std::string& name) {
        engine::World::RunFrame();
        backend->Present();
        const std::filesystem::path folder =
            std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "HudScreenshots";
        std::filesystem::create_directories(folder);
        const std::string with = (folder / (name + ".png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(with));
        engine::Object* canvas = engine::Object::Find("HUD Canvas");
        ASSERT_TRUE(canvas);
        canvas->SetActive(false);
        engine::World::RunFrame();
        backend->Present();
        const std::string without = (folder / (name + "_bare.png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(without));
        canvas->SetActive(true);
        shot_ = Png::Load(with);
        bare_ = Png::Load(without);
        ASSERT_EQ(shot_.width, engine::Screen::width());
        ASSERT_EQ(bare_.width, engine::Screen::width());
    }

    // The share of the widget's screen rectangle that the HUD changed.
    float drawnShare(const std::string& widgetName) {
        return windowed::ChangedShare(shot_, bare_, widgetName);
    }
    void expectDrawn(std::initializer_list<const char*> names) {
        for (const char* n : names) EXPECT_GT(drawnShare(n), 0.3f) << n << " is not drawn where it stands";
    }

    Png shot_, bare_;
};

}  // namespace

TEST_F(HudScreenshotTest, PlanningAndPlaybackShowTheHudsRegions) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse", 5));
    engine::Object* eye = engine::Object::Create("Battle Camera");
    eye->tag = "MainCamera";
    eye->transform().setPosition({10, 20, 8});
    eye->transform().setEulerAngles({90, 0, 0});
    eye->AddComponent<engine::Camera>();
    GameManager& battle = *GameManager::m;
    battle.gameCamera = eye->AddComponent<GameCamera>();

    // Door selection: each portrait crossed out until its soldier has a door (the letters over the doors,
    // beyond this camera's view here, are DoorSelectionScreenshotTest's).
    for (int f = 0; f < 5; ++f) engine::World::RunFrame();
    ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton,0"));
    shoot("doors");
    expectDrawn({"SoldierDoorLetter,0", "SoldierXTextHud,1", "QuitButton", "ZedezuButton"});
    // The portraits, then the breach into the first planning phase.
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton," + std::to_string(i)));
    ASSERT_TRUE(UiDriver::TapWidget("ZedezuButton"));
    for (int f = 0; f < 3000 && battle.state != State::ChoosingForTactic; ++f) engine::World::RunFrame();
    ASSERT_EQ(battle.state, State::ChoosingForTactic);
    Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<ChoicePanel>()->slideOutChoices();
    for (int f = 0; f < 40; ++f) engine::World::RunFrame();
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonMoveSlider"));
    for (int f = 0; f < 40; ++f) engine::World::RunFrame();
    shoot("planning");
    expectDrawn({"SoldierMugButton,0", "SoldierMugButton,3", "QuitButton", "ZedezuButton",
                 "ChoiceButtonMove1", "ChoiceButtonMove3", "ChoiceButtonTacticSlider"});
    // The command panel's caption: text over the level, so a smaller share of its box.
    EXPECT_GT(drawnShare("CommandPanel"), 0.05f);

    // The same screen in a 4:3 window: every group keeps to its corner.
    ASSERT_NO_FATAL_FAILURE(windowed::ResizeWindow(*backend, 1024, 768));
    for (int f = 0; f < 5; ++f) engine::World::RunFrame();
    shoot("planning_4x3");
    expectDrawn({"SoldierMugButton,0", "SoldierMugButton,3", "QuitButton", "IsoSwitchButton", "ZedezuButton",
                 "ChoiceButtonMove1", "ChoiceButtonMove3"});
    ASSERT_NO_FATAL_FAILURE(windowed::ResizeWindow(*backend, 1280, 720));
    for (int f = 0; f < 5; ++f) engine::World::RunFrame();

    // Every soldier holds; the breach plays the turn.
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters) {
        battle.FocusOnSoldier(*pc);
        battle.startChoosingForHoldPosition();
    }
    ASSERT_TRUE(UiDriver::TapWidget("ZedezuButton"));
    // The first turn's playback opens with the door-entry cutscene, the HUD hidden; the recorded turn's clock
    // starts once it has ended.
    auto underway = [&] {
        return battle.state == State::TurnPlayback && battle.recording().currentPlaybackTime >= 0;
    };
    for (int f = 0; f < 3000 && !underway(); ++f) engine::World::RunFrame();
    ASSERT_TRUE(underway());
    // The order panel's fold runs on real time.
    for (int f = 0; f < 60 && battle.state == State::TurnPlayback; ++f) engine::World::RunFrame();
    ASSERT_EQ(battle.state, State::TurnPlayback);
    shoot("playback");
    expectDrawn({"SoldierMugButton,1", "ThirdPersonCamButton,0", "ThirdPersonCamButton,3", "QuitButton"});
    EXPECT_GT(drawnShare("CommandPanel"), 0.05f);
}
