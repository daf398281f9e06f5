#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "mission/RecordingFingerprint.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

class Difficulty5Test : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerTypes();
    }
    static void registerTypes() {
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        BattleScene::Register();
    }
    struct Result {
        std::string last;
        uint64_t recording = 0;
    };
    // Killhouse on very hard, seed 5, in the mode given; the last line the battle printed and the digest of
    // its recording.
    Result play(const std::string& ordersPath, int turns,
                GameManager::GameMode mode = GameManager::GameMode::TerroristHunt) {
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.difficulty = 5;
        options.mode = int32_t(mode);
        options.ordersPath = ordersPath;
        options.turns = turns;
        std::string error;
        EXPECT_TRUE(BattleScene::Open(options, error)) << error;
        EXPECT_TRUE(engine::SceneManager::LoadScene(BattleScene::kSceneName));
        RunFrames(1);
        engine::Object* holder = engine::Object::Find("Battle script");
        if (!holder) return {};
        auto* script = holder->GetComponent<BattleScript>();
        for (int frame = 0; frame < 40000 && !script->finished; ++frame) RunFrames(1);
        EXPECT_TRUE(script->finished);
        return {script->lines.empty() ? "" : script->lines.back(),
                RecordingFingerprint::Of(GameManager::m->recording())};
    }
    Result playTwice(const std::string& ordersPath, int turns,
                     GameManager::GameMode mode = GameManager::GameMode::TerroristHunt) {
        Result first = play(ordersPath, turns, mode);
        engine::ResetRegistry::ResetAll();
        registerTypes();
        Result second = play(ordersPath, turns, mode);
        EXPECT_EQ(first.last, second.last);
        EXPECT_EQ(first.recording, second.recording) << "the same battle plays the same";
        return first;
    }
    TempDir dir;
};

TEST_F(Difficulty5Test, TheSmokeOrdersClearTheLevel) {
    const Result r = playTwice(std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/killhouse.orders", 12);
    EXPECT_EQ(r.last.rfind("mission over: won", 0), 0u) << r.last;
}

TEST_F(Difficulty5Test, ASquadThatHoldsStillLosesTheBombs) {
    const std::string path = (dir / "hold.orders").string();
    std::ofstream(path) << "# every soldier holds where he stands\nturn\n";
    const Result r = playTwice(path, 12, GameManager::GameMode::BombDefusal);
    EXPECT_EQ(r.last.rfind("mission over: lost", 0), 0u) << r.last;
}

}  // namespace
