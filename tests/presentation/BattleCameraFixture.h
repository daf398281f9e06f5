#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "mission/GameManager.h"
#include "mission/HeadlessBattleFixture.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/GameCamera.h"
#include "support/BuildDirs.h"

// Killhouse opened as the battle scene opens it, with its camera rig and door-entry cutscenes, playing the
// smoke orders (on very hard the squad wins in its second turn).
class BattleCameraTest : public HeadlessBattleTest {
protected:
    using State = GameManager::GameState;

    BattleScript& open(int difficulty = 5, int turns = 4) {
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.difficulty = difficulty;
        options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/killhouse.orders";
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << error;
        return *script;
    }

    static GameManager& battle() { return *GameManager::m; }
    static GameCamera& camera() { return *battle().gameCamera; }
    static ActionCamera& killCam() { return *camera().actionCam; }
    // The end of the mission after the kill camera has run to its replay buttons.
    static bool killCamDone() { return camera().actionCam && killCam().endSequenceDone; }

    // Runs frames until `done` holds (true) or `maxFrames` have passed (false).
    static bool runUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }
    static void runSeconds(float seconds) { RunFrames(int(seconds * 60 + 0.5f)); }
};
