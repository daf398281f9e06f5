/*
 * Plays simulated turns back without a display, one frame at a time, and checks what is shown and
 * how the battle's state moves on. simulate() first records the whole turn in one go, with a
 * ScriptedAI supplying the motion or the killing shot where a test needs one. frame() then steps
 * the playback until the state leaves TurnPlayback. Evaluation is a separate step that the tests
 * call themselves afterwards.
 */
#include <gtest/gtest.h>

#include "TurnFixture.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "support/AsciiGrid.h"

namespace {

class TurnPlaybackTest : public TurnTest {
protected:
    // One playback frame at 60 frames a second.
    void frame() {
        // The engine's clock moves on first, so that the playback works with this frame's time.
        engine::Time::BeginFrame();
        battle().turnPlayback();
    }
};

TEST_F(TurnPlaybackTest, PlaybackShowsTheRecordedTurnFrameByFrameAndHandsOverToTheNextTurn) {
    AsciiGrid grid({"#######", "#1...2#", "#######"});
    PlayerCharacter& s = squaddie(grid.marker('1'));
    EnemyCharacter& e = foe(grid.marker('2'));
    e.look.isHidden = true;
    const float startX = s.gameObject()->transform().position().x;
    s.assignController(std::make_unique<ScriptedAI>([&](int tick) {
        engine::Vector3 p = s.gameObject()->transform().position();
        // 0.02 a tick over the 150 ticks of a full turn makes the 3.0 checked below.
        s.gameObject()->transform().setPosition({p.x + 0.02f, p.y, p.z});
        if (tick == 10) e.look.isHidden = false;
    }));
    battle().isFirstTurn = false;
    simulate();
    const float endX = s.gameObject()->transform().position().x;
    EXPECT_NEAR(endX - startX, 3.0f, 1e-3);

    frame();
    EXPECT_TRUE(e.look.isHidden) << "an enemy revealed during the turn is hidden again at its start";
    EXPECT_FLOAT_EQ(battle().recording().currentPlaybackTime, 0);
    // A frame is half a tick of the 30 recorded each second, and it places the body before it
    // moves the time on: these ten place at 0, 0.5 and so on up to 4.5. Sample 4 is 5 steps out
    // and sample 5 is 6, hence 5.5 steps.
    for (int i = 0; i < 10; ++i) frame();  // the last of them places at playback time 4.5 ticks
    // Sample k is taken after tick k's step, so it stands k + 1 steps out.
    EXPECT_NEAR(s.gameObject()->transform().position().x, startX + 0.02f * 5.5f, 1e-4)
        << "the frame at tick 4.5 shows the body halfway between samples 4 and 5";

    // The cap turns a playback that never ends into a failed state check instead of a hang.
    int frames = 0;
    while (battle().state == GameManager::GameState::TurnPlayback && frames < 2000) {
        frame();
        ++frames;
        if (battle().turnSlowdownStarted) {
            // The playback time counts ticks, so dividing by 30 gives seconds: the slowdown may
            // not start before about tick 141 of 150.
            EXPECT_GT(battle().recording().currentPlaybackTime / 30, 4.69f);
        }
    }
    EXPECT_NEAR(s.gameObject()->transform().position().x, endX, 1e-4) << "the last sample exactly";
    EXPECT_EQ(battle().state, GameManager::GameState::WaitingToEvaluate);
    EXPECT_EQ(battle().currentTurn, 2) << "the first turn was 1";
    EXPECT_FLOAT_EQ(battle().betweenTurnCountdown, 3);
    EXPECT_LT(engine::Time::timeScale(), 0.2f) << "time stays slowed until planning sets it";

    // A controller is put in place so that the empty myAI below proves that opening the next
    // planning phase clears it.
    s.assignController(std::make_unique<CharacterAI>());
    battle().evaluateWinLose();
    EXPECT_EQ(battle().state, GameManager::GameState::ChoosingForTactic)
        << "the next planning phase opens on the first soldier's move tool";
    EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), &s);
    EXPECT_FALSE(s.orders.myAI) << "the next planning phase starts without last turn's controllers";
    EXPECT_TRUE(battle().playedFirstReplay);
}

TEST_F(TurnPlaybackTest, ADecidedTurnEndsTheMissionOnEvaluation) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    PlayerCharacter& s = squaddie(grid.marker('1'));
    EnemyCharacter& e = foe(grid.marker('2'));
    s.assignController(std::make_unique<ScriptedAI>([&](int tick) {
        // 1000 damage against the 100 health that foe() gives kills him on the first tick.
        if (tick == 0) e.takeDamage(1000, Character::damageType::bullet, {0, 0, 0}, &s);
    }));
    battle().isFirstTurn = false;
    simulate();
    int frames = 0;
    while (battle().state == GameManager::GameState::TurnPlayback && frames++ < 2000) frame();
    EXPECT_FLOAT_EQ(battle().betweenTurnCountdown, 0) << "a decided mission is evaluated at once";
    battle().evaluateWinLose();
    EXPECT_TRUE(battle().missionOver);
    EXPECT_EQ(battle().state, GameManager::GameState::GameOver);
    // The state is put back by hand so that a second evaluation would show: it would move on from
    // WaitingToEvaluate again.
    battle().state = GameManager::GameState::WaitingToEvaluate;
    battle().evaluateWinLose();
    EXPECT_EQ(battle().state, GameManager::GameState::WaitingToEvaluate) << "evaluated once only";
}

TEST_F(TurnPlaybackTest, TheFirstPlaybackFrameOfTheFirstTurnOnlyRestores) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    // isFirstTurn is left alone here, while the other two tests clear it before they simulate.
    squaddie(grid.marker('1'));
    simulate();
    frame();
    EXPECT_FLOAT_EQ(battle().recording().currentPlaybackTime, 0);
    EXPECT_EQ(battle().state, GameManager::GameState::TurnPlayback) << "no cutscene to show headless";
}

}  // namespace
