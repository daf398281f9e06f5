#pragma once
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/ui/UiRoot.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

// Killhouse opened as the running game opens it, with nobody but the HUD to drive it: the orders script
// is stopped before its first frame, so door selection, planning and the breach go through the HUD's
// widgets, pressed by name as a player would.
class HudBattleTest : public EngineTest {
public:
    using State = GameManager::GameState;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        BattleScene::Register();
        engine::UiRoot::SetScreenSize(1280, 720);
    }

    static void open(const std::string& level = "Killhouse", std::optional<int> mode = std::nullopt) {
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = level;
        options.mode = mode;
        std::string error;
        ASSERT_TRUE(BattleScene::Open(options, error)) << error;
        ASSERT_TRUE(engine::SceneManager::LoadScene(BattleScene::kSceneName));
        engine::Object* holder = engine::Object::Find("Battle script");
        ASSERT_TRUE(holder);
        holder->GetComponent<BattleScript>()->finished = true;
        RunFrames(3);
        ASSERT_TRUE(GameManager::m);
        ASSERT_TRUE(Hud_TacOverlay::tacOverlay);
    }

    static GameManager& battle() { return *GameManager::m; }
    static Hud_TacOverlay& hud() { return *Hud_TacOverlay::tacOverlay; }
    static PlayerCharacter& soldier(int i) { return *battle().playerCharacters[size_t(i)]; }

    // A press of the widget of that name, at its centre on the screen; fails the test when it is not shown.
    static void tap(const std::string& name) {
        EXPECT_TRUE(UiDriver::TapWidget(name)) << name << " is not on the screen";
    }
    static bool shown(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        return o && o->activeInHierarchy();
    }

    static bool runUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }
    static bool planning() {
        return battle().state == State::ChoosingForTactic || battle().state == State::FocusedOnSoldier;
    }

    // Door selection: every soldier's portrait pressed once (each takes the first door), then the breach
    // button; the first planning phase once its banner has run.
    static void toFirstPlanning() {
        for (int i = 0; i < 4; ++i) tap("SoldierMugButton," + std::to_string(i));
        tap("ZedezuButton");
        ASSERT_TRUE(runUntil(planning));
        settle();
    }
    // The panels' slides (real time) run out.
    static void settle() { RunFrames(40); }
    // Every soldier holds; the breach button starts the action phase.
    static void holdAll() {
        for (int i = 0; i < 4; ++i) {
            battle().FocusOnSoldier(soldier(i));
            battle().startChoosingForHoldPosition();
        }
    }
    // The first turn's playback begins with the door-entry cutscene (the HUD's roots are off while it
    // plays); playback is under way once the recorded turn's clock has started.
    static bool playbackUnderway() {
        return battle().state == State::TurnPlayback && battle().recording().currentPlaybackTime >= 0;
    }
    static void breachAndPlay() {
        holdAll();
        tap("ZedezuButton");
        ASSERT_TRUE(runUntil(playbackUnderway));
    }
    static void playToPlanning() {
        ASSERT_TRUE(runUntil([] { return planning() && !battle().doingInstantReplay; }, 20000));
        settle();
    }
};
