#include <gtest/gtest.h>

#include <map>

#include "HeadlessBattleFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecTurn.h"
#include "mission/RecordingFingerprint.h"

// A battle played for many turns keeps what it holds flat: every turn's planning markers go back, and the
// recording keeps the samples of the last turns only.
namespace {

class LongBattleTest : public HeadlessBattleTest {};

TEST_F(LongBattleTest, TurnsOfHoldLeaveNoObjectsOrSamplesBehind) {
    BattleScene::Options options;
    options.level = "Killhouse";
    options.turns = 8;
    engine::Random::SeedBoth(5);
    std::string error;
    BattleScript* script = openBattle(options, error);
    ASSERT_TRUE(script) << error;
    // The live handles once each line of the script's report has come (line k reports turn k).
    std::map<size_t, size_t> handlesAfterTurn;
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
        RunFrames(1);
        for (size_t line = handlesAfterTurn.size(); line <= script->lines.size(); ++line)
            handlesAfterTurn[line] = engine::HandleTable::LiveCount();
    }
    ASSERT_TRUE(script->finished);
    ASSERT_TRUE(script->error.empty()) << script->error;
    ASSERT_GE(script->lines.size(), 8u);
    // The count once turn 2 is reported against once turn 7 is (the last turn's planning phase opens
    // the focused soldier's order as the run ends): each turn used to leave that order's markers, 19
    // objects and 47 handles, in the scene.
    // A pool may grow on its first use, so a little slack.
    EXPECT_LE(handlesAfterTurn[7], handlesAfterTurn[2] + 10)
        << "after turn 2: " << handlesAfterTurn[2] << ", after turn 7: " << handlesAfterTurn[7];

    const GameRecording& recording = GameManager::m->recording();
    ASSERT_EQ(recording.turns.size(), 8u);
    for (size_t i = 0; i + 2 < recording.turns.size(); ++i)
        EXPECT_TRUE(recording.turns[i]->playerPaths.empty() && recording.turns[i]->events.empty())
            << "turn " << i << " still holds its samples";
    EXPECT_FALSE(recording.turns.back()->playerPaths.empty());
}

}  // namespace
