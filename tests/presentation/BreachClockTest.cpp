// The breach's turn on a shown battle: it is simulated at the time scale the start of the action phase sets,
// whatever the HUD or the cameras set before, and the options popup holds the frame's dispatch first.
#include "engine/time/Time.h"
#include "mission/GameRecording.h"
#include "mission/RecTurn.h"
#include "mission/RecWaypointPath.h"
#include "presentation/HudFixture.h"

namespace {

using BreachClockTest = HudBattleTest;

bool simulated() {
    return GameManager::m->state != GameManager::GameState::PreCalculating;
}

// Every tick of the turn passed the simulation's time-scale gate: each soldier has a sample for each.
void expectWholeTurnSimulated() {
    const RecTurn& turn = *GameManager::m->recording().CurrentTurn();
    ASSERT_EQ(turn.totalFramesRecorded, 150);
    for (const RecWaypointPath& path : turn.playerPaths) EXPECT_GE(path.waypoints.size(), 150u);
}

TEST_F(BreachClockTest, TheTurnIsSimulatedAtScaleOneWhateverTheHudOrTheCamerasSetBefore) {
    const struct {
        const char* who;
        float scale;
    } before[] = {
        {"the planning phase's near stop", 0.0001f},
        {"a full stop left behind", 0.0f},
        {"a camera's slow motion", 0.3f},
    };
    for (const auto& c : before) {
        SCOPED_TRACE(c.who);
        open();
        toFirstPlanning();
        holdAll();
        engine::Time::setTimeScale(c.scale);
        battle().startActionPhase();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        ASSERT_TRUE(runUntil(simulated, 5));
        expectWholeTurnSimulated();
        engine::ResetRegistry::ResetAll();
        SetUp();
    }
}

TEST_F(BreachClockTest, TheOptionsPopupHoldsTheSimulationUntilItCloses) {
    open();
    toFirstPlanning();
    holdAll();
    battle().startActionPhase();
    // The options button pressed in the breach's frame.
    hud().optionsMenuActivate();
    RunFrames(5);
    EXPECT_EQ(battle().state, State::PreCalculating) << "nothing of the dispatch ran behind the popup";
    EXPECT_EQ(battle().recording().CurrentTurn(), nullptr);
    hud().resumeGameFromOptions();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the scale the breach set comes back";
    ASSERT_TRUE(runUntil(simulated, 2)) << "the held turn is simulated on the next frame";
    expectWholeTurnSimulated();
}

}  // namespace
