/*
 * Drives suppressing-fire controllers tick by tick and checks when four cells become suppressed,
 * for how long, and how the suppression is given back. suppress() hands a soldier a controller
 * aimed at the shared fan, beginTurn() and the tick helpers advance the battle, and
 * fanSuppressed() reads the counters on the cells. Applying is paired with taking back, through
 * the turn's end as well as through onDeath(). Recorded tracer and gunshot events show the firing
 * side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ActionFixture.h"
#include "ai/controllers/SuppressingFireAI.h"
#include "mission/RecEventFakeTracer.h"

namespace {

class SuppressingFireTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        setGrid({"..........", ".1...5....", ".2........"});
        // Raw pointers into the grid set up one line above, so the fan has to be refilled whenever
        // setGrid() runs again.
        fan_ = std::make_shared<std::vector<GridCell*>>(
            std::vector<GridCell*>{&at(4, 1), &cell('5'), &at(6, 1), &at(5, 2)});
    }

    SuppressingFireAI& suppress(PlayerCharacter& s, float facing, float angle) {
        s.sight.directionOfView = facing;
        s.orders.tacticVariation = Character::TacticVariation::Suppression;
        // The controller goes to the soldier by unique_ptr. The cast back holds because the object
        // was made as a SuppressingFireAI in the same expression.
        auto& ai = static_cast<SuppressingFireAI&>(
            s.assignController(std::make_unique<SuppressingFireAI>(s, angle, fan_, 0.3f, nullptr)));
        return ai;
    }

    // Compares for the exact count, so a share applied twice or taken back twice fails just like a
    // missing one.
    bool fanSuppressed(int count) const {
        for (GridCell* c : *fan_)
            if (c->numSuppressing() != count) return false;
        return true;
    }

    std::shared_ptr<std::vector<GridCell*>> fan_;
};

TEST_F(SuppressingFireTest, AQuarterTurnSuppressesTheFanFromTick29UntilTheTurnsEnd) {
    PlayerCharacter& s = fighter('1');
    foe('5');
    suppress(s, 0, 90);
    beginTurn();
    // From a gap of 90 degrees, 28 ticks leave 90 * (5/6)^28 = 0.55 and the 29th leaves 0.45, the
    // first value under half a degree.
    ASSERT_TRUE(runUntil([&] { return fanSuppressed(1); }));
    // The gap closes by a sixth each tick until it is below half a degree.
    EXPECT_EQ(ticks(), 29);
    EXPECT_TRUE(s.body.isShooting);
    ASSERT_TRUE(cell('5').suppressedFrom);
    EXPECT_EQ(cell('5').suppressedFrom->front().x, 1);
    EXPECT_EQ(cell('5').suppressedFrom->front().y, 1);

    runTicks(150 - ticks());
    EXPECT_TRUE(fanSuppressed(1)) << "held for the whole turn";
    // Tracers start the tick after the suppression, then every 0.2 s.
    const auto tracers = events<RecEventFakeTracer>();
    // Frames 29 to 149 at one tracer per 6 frames give room for about 20, so 15 leaves some slack.
    ASSERT_GE(tracers.size(), 15u);
    EXPECT_EQ(tracers.front()->startFrame, 29);
    for (size_t i = 1; i < tracers.size(); ++i)
        EXPECT_GE(tracers[i]->startFrame - tracers[i - 1]->startFrame, 6);

    endTurn();
    EXPECT_TRUE(fanSuppressed(0)) << "taken back once at the turn's end";
    EXPECT_FALSE(s.body.isShooting);
    EXPECT_TRUE(cell('5').suppressedFrom->empty());
}

TEST_F(SuppressingFireTest, FacingAlreadyItSuppressesOnTheFirstTickAndTracesFromTheSecond) {
    PlayerCharacter& s = fighter('1');
    // The gap of 0.2 degrees is already under the half-degree limit, so no turning tick is needed.
    suppress(s, 90.2f, 90);
    beginTurn();
    tick();
    EXPECT_TRUE(fanSuppressed(1));
    EXPECT_TRUE(events<RecEventFakeTracer>().empty());
    runTicks(6);
    ASSERT_FALSE(events<RecEventFakeTracer>().empty());
    EXPECT_GE(events<RecEventFakeTracer>().front()->startFrame, 1);
}

TEST_F(SuppressingFireTest, TwoSuppressorsStackAndADefeatedOneTakesHisShareBackAtOnce) {
    PlayerCharacter& a = fighter('1');
    PlayerCharacter& b = fighter('2');
    SuppressingFireAI& first = suppress(a, 90, 90);
    SuppressingFireAI& second = suppress(b, 90, 90);
    beginTurn();
    tick();
    EXPECT_TRUE(fanSuppressed(2));
    EXPECT_EQ(cell('5').suppressedFrom->size(), 2u);

    // Death must lower the counters from 2 to 1 at once, without waiting for the turn's end.
    first.onDeath();
    EXPECT_TRUE(fanSuppressed(1)) << "the other keeps the cells suppressed";
    second.endAction();
    second.endTurn();
    EXPECT_TRUE(fanSuppressed(0)) << "each takes back exactly what he applied";
}

TEST_F(SuppressingFireTest, DefeatedBeforeTheFacingIsReachedNothingIsAppliedOrTakenBack) {
    PlayerCharacter& s = fighter('1');
    SuppressingFireAI& ai = suppress(s, 0, 90);
    beginTurn();
    // Ten ticks still leave 90 * (5/6)^10 = 14.5 degrees to turn.
    runTicks(10);
    EXPECT_TRUE(fanSuppressed(0));
    ai.onDeath();
    EXPECT_TRUE(fanSuppressed(0));
    EXPECT_FALSE(ai.takingAction);
}

// Real volleys come from level 5: a level-4 soldier suppresses and traces but never fires.
TEST_F(SuppressingFireTest, OnlyFromLevelFiveDoVolleysHitEnemiesInTheOpen) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        // Repeats the setup for each level, so that the fan points into the grid now in use.
        SetUp();
        PlayerCharacter& s = fighter('1', CharacterInfo::EnumeratedSpec::Medic, level);
        arm(s);
        foe('5');
        suppress(s, 90, 90);
        beginTurn();
        runTicks(150);
        EXPECT_TRUE(fanSuppressed(1));
        EXPECT_FALSE(events<RecEventFakeTracer>().empty());
        EXPECT_EQ(!events<RecEventGunshot>().empty(), level >= 5);
    }
}

}  // namespace
