/*
 * Checks how an enemy picks the soldier it will shoot at, mostly by calling findSomeoneToShoot()
 * and reading aim.personShootingAt. One call stands for one tick: it refreshes the visible cells
 * when needed, runs down delays and may set a target or a cell to turn to. watcher() supplies an
 * alerted enemy at a known facing, and each test adds soldiers whose distance, state or order of
 * creation decides the choice. State carries over between calls, so several tests clear the target
 * or timers before asking again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActionFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "mission/GameRecording.h"

namespace {

constexpr float kTick = 1.0f / 30;
using Spec = CharacterInfo::EnumeratedSpec;

// An enemy at the west end of an open floor looking east (cone 50 to 130 degrees). '3' and '4' lie at the
// same distance either side of its line of sight; '5' is behind its left shoulder, out of the cone.
class TargetingTest : public ActionTest {
protected:
    void SetUp() override {
        setGrid({".5..........",  //
                 "....3.......",  //
                 "1.7...6.2...",  //
                 "....4.......",  //
                 "............"});
        GameRecording::BeginTurn();
    }
    // An enemy already in the fight: alerted, its reaction delay run out.
    EnemyCharacter& watcher() {
        // Current and desired facing are set together, so the enemy does not start out with a turn
        // still to make.
        EnemyCharacter& e = foe('1');
        e.sight.directionOfView = e.sight.desiredDirectionOfView = 90;
        e.sight.angleOfView = 40;
        e.isAlerted = true;
        return e;
    }
    // Asks once per tick, as the shot rules do, until the enemy has a target; the number of asks, or -1.
    int asksUntilTarget(EnemyCharacter& e, int most = 60) {
        // Each ask moves the enemy's timers on, so the number returned is also a length of time:
        // 19 asks are 19/30 s.
        for (int i = 1; i <= most; ++i)
            if (e.findSomeoneToShoot()) return i;
        return -1;
    }
};

TEST_F(TargetingTest, TheEnemySeesAlongItsConeAndLooksAgainOnlyAfterAMoveOrATurn) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& far = fighter('2');
    fighter('5');
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &far) << "eight cells away, in the cone";
    EXPECT_TRUE(e.sight.visibleCells.contains(&at(11, 2)));
    EXPECT_FALSE(e.sight.visibleCells.contains(&cell('5'))) << "behind the cone's edge";

    // The list is emptied by hand as a probe: it fills again only if the cells are really worked
    // out anew.
    e.sight.visibleCells.clear();
    e.sight.directionOfView = 90.5f;
    e.recalculateVisibleCells();
    EXPECT_TRUE(e.sight.visibleCells.empty()) << "a turn of a degree or less keeps the cells";
    e.sight.directionOfView = 92;
    e.recalculateVisibleCells();
    EXPECT_FALSE(e.sight.visibleCells.empty());
    e.sight.visibleCells.clear();
    // Facing and cell are unchanged since the last calculation, so the door flag alone must bring
    // about this one.
    e.sight.observedDoorChange = true;
    e.recalculateVisibleCells();
    EXPECT_FALSE(e.sight.visibleCells.empty()) << "a door in view changed";
}

TEST_F(TargetingTest, AFreshAlertDelaysTheAimOneTickAtATime) {
    EnemyCharacter& e = watcher();
    fighter('2');
    e.aim.timeBeforeCanAcquire = 2 * kTick;
    // The first two asks use up the two ticks of delay and the third finds the target.
    EXPECT_EQ(asksUntilTarget(e), 3);
}

TEST_F(TargetingTest, AnUnalertedEnemyThatComesToSeeASoldierIsAlertedAndWaitsItsDelay) {
    // Neither moved to a new cell: the soldier stood in view when the enemy turned (or a door opened).
    EnemyCharacter& e = watcher();
    e.isAlerted = false;
    PlayerCharacter& s = fighter('2');
    // Rounded up, because a delay ending partway through a tick holds the enemy back until the
    // next ask.
    const int delayTicks = int(std::ceil(Statistics::TimeToReactToShot(float(e.ModifiedReaction())) / kTick));
    ASSERT_GT(delayTicks, 1);
    EXPECT_FALSE(e.findSomeoneToShoot()) << "the sighting is the alert, not a shot";
    EXPECT_TRUE(e.isAlerted);
    ASSERT_NE(e.knowledge.entryFor(s), nullptr);
    const int asks = asksUntilTarget(e);
    // The sighting ask above is not counted. One extra ask is allowed, since subtracting float
    // ticks can leave a tiny rest.
    EXPECT_GE(asks, delayTicks);
    EXPECT_LE(asks, delayTicks + 1);
    EXPECT_EQ(e.aim.personShootingAt.get(), &s);
}

TEST_F(TargetingTest, AStealthySoldierMustStayInViewForHisDistancesShare) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& spy = fighter('6', Spec::Intelligence, 25);
    EXPECT_FLOAT_EQ(e.sneakyBoyTimeToSee(spy), 0.625f) << "six cells: half of 1.25 s";
    // 0.625 s in view: the 19th tick.
    EXPECT_EQ(asksUntilTarget(e), 19);

    // A break in view starts the count again.
    e.aim.personShootingAt.reset();
    // One ask without sight of him is enough to lose the time gathered so far; otherwise the
    // second count would come out shorter than 19.
    spy.body.isGhost = true;
    EXPECT_FALSE(e.findSomeoneToShoot());
    spy.body.isGhost = false;
    EXPECT_EQ(asksUntilTarget(e), 19);

    // Firing at the enemy gives him away at once.
    e.aim.personShootingAt.reset();
    // Drops the 19 ticks already gathered, so that only his aiming at the enemy can explain an
    // immediate target.
    e.timeSoldiersInRange = {};
    spy.aim.personShootingAt = &e;
    EXPECT_TRUE(e.findSomeoneToShoot());

    // One level lower, the same specialization no longer counts as stealthy.
    EXPECT_FALSE(EnemyCharacter::isPcSneaky(fighter('4', Spec::Intelligence, 24)));
}

TEST_F(TargetingTest, AStealthySoldierTwoCellsAwayIsTargetedAtOnce) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& spy = fighter('7', Spec::Intelligence, 30);
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &spy);
}

TEST_F(TargetingTest, ASoldierDrawingFireIsTakenBeforeABetterShot) {
    EnemyCharacter& e = watcher();
    arm(e);
    // With a gun and a rating the hit chances differ by distance, so the soldier two cells away
    // beats the one at eight until the decoy flag is set.
    e.record.myInfo->accuracy.rating = 60;
    PlayerCharacter& near = fighter('7');
    PlayerCharacter& decoy = fighter('2');
    EXPECT_TRUE(e.findSomeoneToShoot());
    ASSERT_EQ(e.aim.personShootingAt.get(), &near);
    decoy.body.isDrawingFire = true;
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &decoy);
    EXPECT_EQ(e.aim.cellRotatingToFace, &cell('2')) << "and turns to face him";
}

TEST_F(TargetingTest, ADownSoldierIsLeftAloneForFiveSecondsThenScoresHalf) {
    EnemyCharacter& e = watcher();
    arm(e);
    e.record.myInfo->accuracy.rating = 60;
    PlayerCharacter& standing = fighter('4');
    PlayerCharacter& down = fighter('3');
    // With the other soldier dead, the downed one is the only possible target, so finding nobody
    // shows that he is being spared.
    standing.life.myCondition = Character::condition::dead;
    down.life.myCondition = Character::condition::dbno;
    down.life.timeDbno = GameRecording::VirtualTotalTime();
    EXPECT_FALSE(e.findSomeoneToShoot());

    // Past five seconds he is a candidate again, at half the score of one standing as near (on a tie the
    // later of the two would win).
    down.life.timeDbno = GameRecording::VirtualTotalTime() - 6;
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &down);
    standing.life.myCondition = Character::condition::good;
    // A kept target wins ties, so the downed soldier must not still be the current one when the
    // scores are compared.
    e.aim.personShootingAt.reset();
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &standing);
}

// Without a gun every chance is 0: the tie-breaks decide.
TEST_F(TargetingTest, EqualChancesGoToTheNearerThenTheLaterUnlessTheEarlierIsTheTarget) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& far = fighter('2');
    PlayerCharacter& near = fighter('6');
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &near);

    // Takes the first pair out of the choice before the equidistant pair is added.
    far.life.myCondition = near.life.myCondition = Character::condition::dead;
    PlayerCharacter& left = fighter('3');
    PlayerCharacter& right = fighter('4');
    // Without this the enemy would still hold the soldier just killed as its target.
    e.aim.personShootingAt.reset();
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &right) << "at equal distance the later one replaces the first";
    e.aim.personShootingAt = &left;
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &left) << "the current target is kept";
}

TEST_F(TargetingTest, AShooterOutOfViewTurnsAnEnemyButNotAMarksman) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& shooter = fighter('5');
    shooter.body.isShooting = true;
    // Nobody becomes a target, but the call still has an effect: the enemy is told which cell to
    // turn to.
    EXPECT_FALSE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.cellRotatingToFace, &cell('5'));

    EnemyCharacter& marksman = foe('7');
    // The flag alone makes the difference: the shooter is outside this enemy's cone too, yet it
    // holds its facing.
    marksman.isMarksman = true;
    marksman.sight.directionOfView = marksman.sight.desiredDirectionOfView = 90;
    marksman.sight.angleOfView = 40;
    EXPECT_FALSE(marksman.findSomeoneToShoot());
    EXPECT_EQ(marksman.aim.cellRotatingToFace, nullptr);
    EXPECT_FALSE(marksman.aim.rotatingToFaceGuy);
    EXPECT_EQ(marksman.sight.directionOfView, 90);
}

TEST_F(TargetingTest, AMarksmanStillTurningSeesAlongTheFacingHeTurnsTo) {
    EnemyCharacter& e = watcher();
    e.isMarksman = true;
    // The current facing stays 90 while the desired one is north. The cone then spans 320 to 40
    // degrees, taking in (1, 4) at about 27 degrees and leaving out (8, 2) at 90.
    e.sight.desiredDirectionOfView = 0;
    e.recalculateVisibleCells();
    EXPECT_TRUE(e.sight.visibleCells.contains(&at(1, 4)));
    EXPECT_FALSE(e.sight.visibleCells.contains(&at(8, 2)));
}

TEST_F(TargetingTest, UnderFriendlyFireANeighbourIsTakenAtOnce) {
    EnemyCharacter& e = watcher();
    EnemyCharacter& mate = foe('7');
    fighter('2');
    e.inflictFriendlyFire();
    // Right beside the mate at (2, 2), who is now taken although a soldier stands in view farther
    // along the row.
    e.placeOnCell(at(1, 2));
    EXPECT_TRUE(e.findSomeoneToShoot());
    EXPECT_EQ(e.aim.personShootingAt.get(), &mate);
}

TEST_F(TargetingTest, AConeQueryIntoAKeptListGivesTheSameCellsInTheSameStorage) {
    std::vector<GridCell*> kept;
    // A reach of 180 degrees to either side gives the full circle, the longest list this cell can
    // need, so later queries have no reason to reallocate.
    FieldOfViewHelper::visibleCells(kept, cell('1'), nullptr, 180, 0, 20);
    const GridCell* const* storage = kept.data();
    for (int facing : {90, 0, 270}) {
        FieldOfViewHelper::visibleCells(kept, cell('1'), nullptr, 40, float(facing), 20);
        // Vector equality also compares the order, so both forms of the query must list the cells
        // alike.
        EXPECT_EQ(kept, FieldOfViewHelper::visibleCells(cell('1'), nullptr, 40, float(facing), 20));
        EXPECT_EQ(kept.data(), storage) << "a narrower cone fits the list kept from the full circle";
    }
}

}  // namespace
