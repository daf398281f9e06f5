#pragma once
#include <string>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"

// A battle opened by level name as the headless player opens it, on a clean engine.
class HeadlessBattleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerTypes();
    }

    // The component types and the scene a level document and its battle need; again after every reset.
    static void registerTypes() {
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        BattleScene::Register();
    }

    // Opens the battle of `options` and runs its first frame (the mission's set-up); none, with the reason
    // in `error`, when it does not open.
    static BattleScript* openBattle(const BattleScene::Options& options, std::string& error) {
        if (!BattleScene::Open(options, error)) return nullptr;
        if (!engine::SceneManager::LoadScene(BattleScene::kSceneName)) {
            error = "the battle scene did not load";
            return nullptr;
        }
        RunFrames(1);
        engine::Object* holder = engine::Object::Find("Battle script");
        if (!holder) error = "no battle script";
        return holder ? holder->GetComponent<BattleScript>() : nullptr;
    }

    // Runs frames until the script has played its turns, or `maxFrames` have passed.
    static void runToEnd(BattleScript& script, int maxFrames = 20000) {
        for (int frame = 0; frame < maxFrames && !script.finished; ++frame) RunFrames(1);
    }
};
