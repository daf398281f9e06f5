/*
 * Ticks mission events by hand and checks when they start, whom they alert and what they leave
 * behind. The fixture lays out a small grid with two blocked cells in its middle row and opens a
 * recording turn before any event runs. Each test makes its events, calls their tick or start
 * check itself and reads the event's flags, so a loop's own counter measures how long an event
 * takes. The wall test also saves the turn-start state first and restores it at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TurnFixture.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "mission/AlertAllEnemiesMissionEvent.h"
#include "mission/RecTurn.h"
#include "mission/RollUpWallMissionEvent.h"
#include "mission/Zone.h"
#include "support/AsciiGrid.h"

namespace {

using Condition = Character::condition;

class MissionEventTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        map = std::make_unique<AsciiGrid>(std::vector<std::string>{"........", "...##...", "........"});
        GameRecording::BeginTurn();
    }
    // Makes a zone of one rectangle, with one corner in each list. Both corners belong to it: a
    // soldier at (1,0) is inside the zone from (0,0) to (1,0).
    Zone& zone(int x0, int z0, int x1, int z1) {
        Zone* z = make<Zone>("Zone");
        z->bottomLeftCellVec = {{float(x0), float(z0)}};
        z->upperRightCellVec = {{float(x1), float(z1)}};
        return *z;
    }
    AsciiGrid& grid() { return *map; }
    std::unique_ptr<AsciiGrid> map;
};

TEST_F(MissionEventTest, AZoneAlertStartsForASoldierStillInTheGameAndAlertsOnlyTheEnemiesInItsZones) {
    PlayerCharacter& inside = squaddie(grid().at(0, 0));
    inside.life.myCondition = Condition::dbno;
    EnemyCharacter& near = foe(grid().at(6, 2));
    EnemyCharacter& far = foe(grid().at(0, 2));
    // He stands inside the alerted zone, so it is his condition and not his place that keeps him
    // from being alerted.
    EnemyCharacter& dead = foe(grid().at(7, 2));
    dead.life.myCondition = Condition::dead;
    auto* event = make<AlertAllEnemiesMissionEvent>("Alarm");
    event->howTriggered = MissionEvent::TriggerType::playerEntersZone;
    event->zonesThatTrigger.emplace_back(&zone(0, 0, 1, 0));
    event->onlyAlertsEnemiesInSpecifiedZones = true;
    event->zonesToAlertEnemies.emplace_back(&zone(5, 2, 7, 2));

    event->runFrameTick(battle());
    EXPECT_FALSE(event->isDone) << "a downed soldier in the zone does not count";
    squaddie(grid().at(1, 0));
    event->runFrameTick(battle());
    EXPECT_TRUE(event->isDone);
    EXPECT_FALSE(event->isRunning) << "an alert starts and ends in one tick";
    EXPECT_TRUE(near.isAlerted);
    EXPECT_FALSE(far.isAlerted) << "outside every listed zone";
    EXPECT_FALSE(dead.isAlerted);
}

TEST_F(MissionEventTest, ATimedEventStartsOnThe450thTickAndANoSelfTriggerNever) {
    EnemyCharacter& e = foe(grid().at(6, 2));
    auto* timed = make<AlertAllEnemiesMissionEvent>("Timed");
    auto* never = make<AlertAllEnemiesMissionEvent>("Never");
    never->howTriggered = MissionEvent::TriggerType::noSelfTrigger;
    int ticks = 0;
    // The event named Timed keeps its defaults, which start it by time. The limit of 1000 ends the
    // loop if it never starts.
    while (!timed->isDone && ticks < 1000) {
        timed->runFrameTick(battle());
        never->runFrameTick(battle());
        ++ticks;
    }
    // One tick of slack allows for rounding in the summed frame times.
    EXPECT_NEAR(ticks, 450, 1);
    EXPECT_TRUE(e.isAlerted);
    EXPECT_FALSE(never->isDone);
}

TEST_F(MissionEventTest, ARollUpWallOpensHalfwayEndsAfterItsTimeAndRestoresItsLookForPlayback) {
    EnemyCharacter& behind = foe(grid().at(3, 2));
    behind.look.isHidden = true;
    auto* event = make<RollUpWallMissionEvent>("Wall");
    engine::Object* model = engine::Object::Create("Wall model");
    event->movingObject = engine::Ref<engine::Object>(model);
    event->finalPosition = {0, 3, 0};
    event->wallX = 5;  // corners given the wrong way round
    event->wallX2 = 3;
    event->wallZ = 1;
    event->wallZ2 = 2;
    event->zonesToAlertEnemies.emplace_back(&zone(3, 2, 4, 2));
    // Shorter than one tick, so the first tick below starts the event.
    event->timeToTrigger = 0.01f;
    // Must come before the first tick: it saves the model's place at height 0, which the restore
    // at the end brings back.
    event->recordTurnStartState();

    event->runFrameTick(battle());
    ASSERT_TRUE(event->isRunning);
    // These are the two blocked cells, (3,1) and (4,1), whose opening is checked below.
    EXPECT_EQ(event->cellsToChange.size(), 2u);
    EXPECT_TRUE(behind.isAlerted);
    int ticks = 0;
    // The tick that started the event is not counted, so 15 is half of the 30 ticks the wall
    // takes.
    while (!event->madePassable && ticks < 100) {
        event->runFrameTick(battle());
        ++ticks;
    }
    EXPECT_EQ(ticks, 15) << "more than half up on the 15th tick";
    EXPECT_TRUE(grid().at(3, 1).passable());
    EXPECT_TRUE(grid().at(4, 1).passable());
    EXPECT_FLOAT_EQ(grid().at(4, 1).height, 0);
    EXPECT_FALSE(behind.look.isHidden);
    // The counter carries on from 15, so the 30 below is the total since the start.
    while (!event->isDone && ticks < 100) {
        event->runFrameTick(battle());
        ++ticks;
    }
    EXPECT_EQ(ticks, 30);
    EXPECT_GT(model->transform().position().y, 2.8f);
    EXPECT_LT(model->transform().position().y, 3.0f) << "the last tick leaves it just short";

    event->restoreTurnStartState();
    EXPECT_FLOAT_EQ(model->transform().position().y, 0) << "playback starts it from its turn-start place";
}

}  // namespace

namespace {

// The start test that nothing in the game calls: it starts an event the way its tick would, and says so.
TEST_F(MissionEventTest, CheckingTheTriggerStartsAnEventItsTickWouldStart) {
    using Trigger = MissionEvent::TriggerType;
    struct Case {
        const char* what;
        Trigger how;
        float timeToTrigger;
        bool running, done, starts;
    } cases[] = {
        {"a time run out", Trigger::time, 1.0f / 60, false, false, true},
        {"a time still to come", Trigger::time, 10, false, false, false},
        {"nothing triggers it", Trigger::noSelfTrigger, 0, false, false, false},
        {"already running", Trigger::time, 0, true, false, false},
        {"over", Trigger::time, 0, false, true, false},
    };
    for (const Case& c : cases) {
        // Each row gets a new event, so no waiting time carries over.
        auto* event = make<MissionEvent>("Event");
        event->howTriggered = c.how;
        event->timeToTrigger = c.timeToTrigger;
        event->isRunning = c.running;
        event->isDone = c.done;
        EXPECT_EQ(event->checkEventTriggered(battle()), c.starts) << c.what;
        // A refused start must not stop an event that was already running.
        EXPECT_EQ(event->isRunning, c.starts || c.running) << c.what;
    }
}

}  // namespace
