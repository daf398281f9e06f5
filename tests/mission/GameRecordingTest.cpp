/*
 * Exercises the recording of a turn from both ends: samples and events are added while a turn is
 * open, then read back by moving the playback time by hand. The path tests cover rolling back,
 * interpolating and closing a list of waypoints. The event tests use small events that write
 * numbers to a shared log, so the order and count of calls can be compared as one list. Setting
 * the playback time directly lets them skip ticks as a long frame would.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TurnFixture.h"
#include "support/AsciiGrid.h"

namespace {

using GameRecordingTest = TurnTest;

// Builds a sample with one angle for both view fields and a default animation state, leaving cell,
// x and angle as the only things that vary.
RecWaypoint at(GridCell* cell, float x, float view = 0) {
    return RecWaypoint{cell, x, 0, view, view, {}};
}

TEST_F(GameRecordingTest, RollBackTakesTheTrailingRunInTheCellBackToItsFirstPosition) {
    AsciiGrid grid({"..."});
    GridCell* a = &grid.at(0, 0);
    GridCell* b = &grid.at(1, 0);
    struct Case {
        std::vector<RecWaypoint> samples;
        std::vector<float> after;
    };
    // In the first case the samples at 1, 1.2 and 1.4 share the last cell, so all three become 1
    // while the 0 before them stays. A path that begins in the cell or holds a single sample must
    // work too. The last case ends in another cell, so it has no trailing run and keeps its
    // values.
    for (const Case& c : {Case{{at(a, 0), at(b, 1), at(b, 1.2f), at(b, 1.4f)}, {0, 1, 1, 1}},
                          Case{{at(b, 1), at(b, 1.2f)}, {1, 1}}, Case{{at(b, 1.3f)}, {1.3f}},
                          Case{{at(b, 1), at(a, 0.4f)}, {1, 0.4f}}}) {
        RecWaypointPath path{c.samples};
        path.RollBackToCell(b);
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_FLOAT_EQ(path.waypoints[i].locX, c.after[i]) << i;
    }
}

TEST_F(GameRecordingTest, TweenWaypointInterpolatesAndTurnsTheShortWayRound) {
    RecTurn turn(0);
    turn.totalFramesRecorded = 5;
    turn.playerPaths.resize(1);
    turn.playerPaths[0].waypoints = {at(nullptr, 0, 0), at(nullptr, 1, 0), at(nullptr, 2, 350),
                                     at(nullptr, 3, 10), at(nullptr, 4, 10)};
    // Time 2.5 lies halfway between the samples at 350 and 10 degrees. The short way is 20
    // degrees, so half of it gives 0, where a plain average would give 180.
    RecWaypoint s = *turn.TweenWaypoint(Character::alignment::player, 0, 2.5f);
    EXPECT_FLOAT_EQ(s.locX, 2.5f);
    EXPECT_NEAR(s.directionOfView, 0, 1e-3) << "350 to 10 passes through 0, not 180";
    EXPECT_FLOAT_EQ(turn.TweenWaypoint(Character::alignment::player, 0, 4)->locX, 4);
    EXPECT_FLOAT_EQ(turn.TweenWaypoint(Character::alignment::player, 0, 99)->locX, 4) << "past the end: last";
    EXPECT_FALSE(turn.TweenWaypoint(Character::alignment::enemy, 0, 1)) << "no such enemy path";
}

// A one-shot event that logs its id when executed. The log is borrowed, so it has to outlive any
// playback of the event.
struct Marker : RecEvent {
    std::vector<int>* log;
    int id;
    Marker(std::vector<int>& l, int i) : log(&l), id(i) {}
    const char* kind() const override { return "Marker"; }
    void execute() override { log->push_back(id); }
};

// A lasting event that logs its plain id on starting and 100 plus the id on each tick, which keeps
// the two calls apart in one list.
struct Lasting : RecTimerEvent {
    std::vector<int>* log;
    int id;
    Lasting(std::vector<int>& l, int i) : log(&l), id(i) {}
    const char* kind() const override { return "Lasting"; }
    void start() override { log->push_back(id); }
    void tick() override { log->push_back(100 + id); }
};

TEST_F(GameRecordingTest, EventsRunOnceInRecordedOrderEvenWhenALongFrameSkipsTheirTick) {
    GameRecording& rec = battle().recording();
    std::vector<int> log;
    GameRecording::AddEvent(std::make_unique<Marker>(log, 0));
    EXPECT_TRUE(log.empty());
    rec.StartNewTurn();
    EXPECT_EQ(rec.CurrentTurn()->events.size(), 0u) << "an event before the first turn is dropped";
    for (int frame : {1, 1, 3, 5}) {
        GameRecording::currentFrame = frame;
        // The log is empty during recording, so the ids are 10, 10, 30 and 50. An event that ran
        // on being added would lengthen the log and shift the later ids.
        GameRecording::AddEvent(std::make_unique<Marker>(log, frame * 10 + int(log.size())));
    }
    rec.FinishedRecordingTurn();
    // Time 1.5 releases both events of tick 1. Time 4.9 then passes tick 3 but not tick 5, and the
    // repeated call at the same time must add nothing.
    rec.currentPlaybackTime = 1.5f;
    rec.ProcessEvents();
    rec.currentPlaybackTime = 4.9f;
    rec.ProcessEvents();
    rec.ProcessEvents();
    EXPECT_EQ(log, (std::vector<int>{10, 10, 30}));
}

TEST_F(GameRecordingTest, ATimerEventPostponedFarAheadHoldsBackNoOtherAndAReplayStartsThemAllAgain) {
    GameRecording& rec = battle().recording();
    rec.StartNewTurn();
    std::vector<int> log;
    GameRecording::AddTimerEvent(std::make_unique<Lasting>(log, 1));
    RecTimerEvent* second = GameRecording::AddTimerEvent(std::make_unique<Lasting>(log, 2));
    // The start is moved after the event has been added, so it now sits in the list ahead of an
    // event that is due much sooner.
    second->startFrame += 1000;
    GameRecording::currentFrame = 2;
    GameRecording::AddTimerEvent(std::make_unique<Lasting>(log, 3));
    rec.FinishedRecordingTurn();
    // Each call starts the events that are due and then ticks all running ones: time 0 gives 1,
    // 101; time 2 gives 3, 101, 103; time 149 gives 101, 103.
    for (float t : {0.0f, 2.0f, 149.0f}) {
        rec.currentPlaybackTime = t;
        rec.ProcessTimerEvents();
    }
    EXPECT_EQ(log, (std::vector<int>{1, 101, 3, 101, 103, 101, 103}))
        << "the third starts at its own tick; the postponed one never plays";
    log.clear();
    rec.restartPlayback();
    EXPECT_EQ(rec.currentPlaybackTime, -1);
    // Jumping straight to 2 makes both events due in the same call, so both starts come before the
    // first ticks.
    rec.currentPlaybackTime = 2;
    rec.ProcessTimerEvents();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 101, 103}));
}

TEST_F(GameRecordingTest, ClosingAPathAtAnEarlyEndRepeatsTheLastSampleStanding) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    squaddie(grid.marker('1'));
    foe(grid.marker('2'));
    GameRecording& rec = battle().recording();
    rec.StartNewTurn();
    Character::CharAnimState running;
    // Both flags are set on both sides, so whatever differs after closing comes from the closing
    // itself.
    running._isMoving = running._isSprinting = true;
    RecTurn& turn = *rec.CurrentTurn();
    GameRecording::AddSample(*turn.path(Character::alignment::player, 0),
                             RecWaypoint{&grid.marker('1'), 1, 1, 0, 0, running});
    GameRecording::AddSample(*turn.path(Character::alignment::enemy, 0),
                             RecWaypoint{&grid.marker('2'), 3, 1, 0, 0, running});
    rec.AddEndGameCharacterState(Character::alignment::player, 0);
    rec.AddEndGameCharacterState(Character::alignment::enemy, 0);
    const auto& pc = rec.CurrentTurn()->playerPaths[0].waypoints;
    const auto& en = rec.CurrentTurn()->enemyPaths[0].waypoints;
    // One sample was added, so closing must have appended exactly one more; stopping here
    // otherwise keeps the reads of index 1 in range.
    ASSERT_EQ(pc.size(), 2u);
    EXPECT_FALSE(pc[1].myAnimState._isMoving);
    EXPECT_FALSE(pc[1].myAnimState._isSprinting);
    EXPECT_FALSE(en[1].myAnimState._isMoving);
    EXPECT_TRUE(en[1].myAnimState._isSprinting) << "only a soldier's sprint is cleared";
    EXPECT_EQ(rec.CurrentTurn()->playerCharactersStartState[0].health, 100);
}

}  // namespace
