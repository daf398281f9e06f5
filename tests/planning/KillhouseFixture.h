#pragma once
#include <fstream>
#include <string>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "mission/RecordingFingerprint.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Killhouse opened as the headless player opens it, with a tactical camera looking straight down on the
// grid (screen up is +z) so the pointer can plan on it. The orders file plays the turns it holds; a turn
// after them is left to the pointer.
class KillhouseTest : public EngineTest {
protected:
    using State = GameManager::GameState;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        BattleScene::Register();
    }

    // Opens the level with `orders` (the orders file's text) for `turns` turns and runs to the planning
    // phase after them, or to the end of the run.
    BattleScript& open(const std::string& orders, int turns) {
        const std::string path = (dir_ / "turns.orders").string();
        std::ofstream(path) << orders;
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.ordersPath = path;
        options.turns = turns;
        std::string error;
        EXPECT_TRUE(BattleScene::Open(options, error)) << error;
        EXPECT_TRUE(engine::SceneManager::LoadScene(BattleScene::kSceneName));
        RunFrames(1);
        engine::Object* cameraObject = engine::Object::Create("Battle Camera");
        cameraObject->transform().setPosition({10, 20, 8});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        camera_ = cameraObject->AddComponent<engine::Camera>();
        battle().gameCamera = cameraObject->AddComponent<GameCamera>();
        engine::Object* holder = engine::Object::Find("Battle script");
        EXPECT_TRUE(holder);
        script_ = holder->GetComponent<BattleScript>();
        for (int frame = 0; frame < 20000 && !script_->finished; ++frame) RunFrames(1);
        EXPECT_TRUE(script_->finished);
        return *script_;
    }

    // The planning phase: the first soldier is focused as it opens.
    static bool planning() {
        return battle().state == State::ChoosingForTactic || battle().state == State::SelectingSoldier;
    }
    // The first two turns of the smoke battle: the squad through the west door into the north-west room,
    // at (2, 11), (4, 11), (5, 12) and (2, 12), all facing 180; then the third turn's planning phase.
    void enterTheRoom() {
        open(
            "turn\n"
            "0 move 2,11\n"
            "1 move 4,11\n"
            "2 move 5,12\n"
            "3 move 2,12\n",
            2);
        ASSERT_TRUE(planning());
    }

    static GameManager& battle() { return *GameManager::m; }
    static PlayerCharacter& soldier(int i) { return *battle().playerCharacters[size_t(i)]; }
    static GridCell& at(int x, int z) { return *GridManager::gridManager->getCell(x, z); }
    static uint64_t digest() { return RecordingFingerprint::Of(battle().recording()); }

    // Plays the planned turn to the next planning phase.
    void playTurn() {
        battle().startActionPhase();
        bool left = false;
        for (int frame = 0; frame < 20000; ++frame) {
            RunFrames(1);
            left = left || !planning();
            if ((left && planning()) || battle().state == State::GameOver || battle().missionOver) return;
        }
        ADD_FAILURE() << "the turn never ended";
    }

    engine::Vector2 screenOf(engine::Vector3 world) const {
        engine::Vector3 p = camera_->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 screenOf(const GridCell& cell) const { return screenOf(cell.position()); }

    // A quick tap: down and up before the press counts as held.
    void tap(engine::Vector2 screen) {
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, screen});
        RunFrames(2);
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, screen});
        RunFrames(3);
    }
    void tap(const GridCell& cell) { tap(screenOf(cell)); }
    // A press held until it counts (0.15 s), without moving.
    void hold(const GridCell& cell) {
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, screenOf(cell)});
        RunFrames(14);
    }
    void dragTo(engine::Vector2 screen) {
        engine::Input::Inject({engine::InputEvent::Type::PointerMove, screen});
        RunFrames(3);
    }
    void dragTo(const GridCell& cell) { dragTo(screenOf(cell)); }
    void release() {
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, {}});
        RunFrames(3);
    }
    // Turns the facing being chosen toward the cell with a held finger, then lets go.
    void turnToward(const GridCell& cell) {
        hold(cell);
        release();
    }

    TempDir dir_;
    engine::Camera* camera_ = nullptr;
    BattleScript* script_ = nullptr;
};
