#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "presentation/markers/OverlayManager.h"
#include "presentation/playback/BattlePresentation.h"
#include "shell/PoolManager.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"

// The battle's presentation on an empty scene: pools, overlay canvas and drawing, a 2048 x 1536 screen
// and a camera at the origin looking along +z, so the world point (0, 0, 10) lies at the screen's centre.
class PresentationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(2048, 1536);
        engine::Object* eye = engine::Object::Create("Camera");
        camera = eye->AddComponent<engine::Camera>();
        eye->tag = "MainCamera";
        presentation = BattlePresentation::Install();
        overlay = OverlayManager::m.get();
        pools = PoolManager::p.get();
    }

    engine::Camera* camera = nullptr;
    BattlePresentation* presentation = nullptr;
    OverlayManager* overlay = nullptr;
    PoolManager* pools = nullptr;
};

#include <string>

#include "engine/random/Random.h"
#include "mission/HeadlessBattleFixture.h"

// Killhouse played headless with the smoke orders (an ambush: shots, hits and deaths), presentation and
// all, on a 1280 x 720 screen.
class KillhouseShowTest : public HeadlessBattleTest {
protected:
    void SetUp() override {
        HeadlessBattleTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
    }
    BattleScript* play(int turns) {
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.difficulty = 5;
        options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/killhouse.orders";
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << error;
        if (script) runToEnd(*script);
        return script;
    }
};
