/*
 * Drives the grenade controllers tick by tick on small text grids and checks when a grenade is
 * released, when it goes off and whom it hurts. A test places characters by grid marker, puts a
 * grenade in an item slot, assigns a controller and begins the turn, which puts the throw among
 * the timer events. It then runs ticks and reads the outcome from the recorded events and from the
 * characters' state. Ticks are counted from 1 at 30 a second, while recorded frames count from 0,
 * so the helpers add one to compare them. Tests that loop over cases rebuild the whole fixture for
 * each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ActionFixture.h"
#include "ai/controllers/ThrowAndGoAI.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "ai/controllers/ThrowTwoGrenadesAI.h"
#include "combat/equipment/Grenade.h"
#include "mission/RecEventAnimStateChange.h"
#include "mission/RecEventBecomeConfused.h"
#include "mission/RecEventGrenadeDamage.h"
#include "mission/RecEventThrowGrenade.h"

namespace {

// An enemy that remembers the grenades it saw in flight.
class Watcher : public EnemyCharacter {
public:
    int warnings = 0;
    void seeGrenade(GridCell& /*targetCell*/, float /*radius*/) override {
        ++warnings;
        // Marks him as already running from a grenade. The flashbang test relies on this flag to
        // end the warnings after the first, although the grenade crosses several cells he sees.
        waitingToRunFromGrenade = true;
    }
};

// A stand-in for the wrapped move: counts what it is given.
class CountingMove : public CharacterAI {
public:
    // Both pointers lead to locals of the test, because the move itself is handed over to the
    // controller that wraps it. The locals must outlive the ticks that are run.
    int* begun;
    std::vector<int>* tickedAt;
    CountingMove(int* b, std::vector<int>* t) : begun(b), tickedAt(t) {}
    void beginRound() override {
        CharacterAI::beginRound();
        ++*begun;
    }
    // The frame counter is one behind the tick being run, so the stored numbers compare directly
    // with tick numbers such as 62 or 150.
    void nextFrameTick() override { tickedAt->push_back(GameRecording::currentFrame + 1); }
};

class GrenadeThrowTest : public ActionTest {
protected:
    // Thrower 1 throws at 0; 2 stands in the inner ring (2 cells), 3 in the outer ring (6), 4 out of reach
    // (8).
    void SetUp() override {
        ActionTest::SetUp();
        setGrid({"..............", ".1...0.2...3.4", ".............."});
    }

    Grenade& giveGrenade(Character& c, Grenade::GrenadeBehavior kind = Grenade::GrenadeBehavior::Frag) {
        auto* g = make<Grenade>("Grenade");
        g->consumableType = EquipmentPiece::ConsumableType::Grenade;
        g->behavior = kind;
        // Item one is the slot the throw empties: SelectedItem() is null once the turn has begun.
        c.gear.itemOne = g;
        return *g;
    }

    // The tick (1-based) of the first recorded grenade damage, 0 when none.
    int firstBlastTick() const {
        // The front event is the earliest because events are stored in the order they are
        // recorded. Frame 64 is answered as tick 65, which leaves 0 free to mean that nothing was
        // hit.
        const auto hits = events<RecEventGrenadeDamage>();
        return hits.empty() ? 0 : hits.front()->startFrame + 1;
    }
};

TEST_F(GrenadeThrowTest, AFragLeavesTheHandAtTick28ExplodesOnTick65AndDamagesByRing) {
    PlayerCharacter& s = fighter('1');
    giveGrenade(s);
    EnemyCharacter& inner = foe('2');
    EnemyCharacter& outer = foe('3');
    EnemyCharacter& far = foe('4');
    // The reference stays good to the end of the test because the soldier keeps this controller
    // and no other one is assigned.
    auto& ai = static_cast<ThrowGrenadeAI&>(
        s.assignController(std::make_unique<ThrowGrenadeAI>(s, &cell('0'), nullptr, nullptr, 90.f, false)));
    beginTurn();
    EXPECT_EQ(s.SelectedItem(), nullptr) << "the grenade leaves the slot";
    ASSERT_EQ(timerEvents<RecEventThrowGrenade>().size(), 1u);
    RecEventThrowGrenade& throwEvent = *timerEvents<RecEventThrowGrenade>().front();
    // At 30 ticks a second 2.15 s is 64.5 ticks, so the blast falls on tick 65, the first whole
    // tick past it.
    EXPECT_EQ(throwEvent.timeToExplode, 2.15f);

    // Stops one tick short of the release, so that the single tick after it pins the change to
    // tick 28.
    runTicks(27);
    EXPECT_FALSE(throwEvent.canActuallyThrowGrenade);
    tick();
    EXPECT_TRUE(throwEvent.canActuallyThrowGrenade);
    // From the release on, the controller must keep running even if its thrower falls, or the
    // grenade in flight would not go off.
    EXPECT_TRUE(ai.actsWhileDead);
    runTicks(150 - ticks());

    EXPECT_EQ(firstBlastTick(), 65);
    EXPECT_NEAR(s.sight.directionOfView, 90.f, 0.5f);
    // The inner ring is checked as a range, 400 to 699 points lost, while the outer ring costs
    // exactly 25. The foes' 1000 health lets either loss be measured without killing them.
    EXPECT_GE(1000 - inner.life.health, 400);
    EXPECT_LE(1000 - inner.life.health, 699);
    EXPECT_EQ(outer.life.health, 1000 - 25);
    EXPECT_EQ(far.life.health, 1000);
    // He stands 4 cells from the target, beyond the inner ring but within the outer one.
    EXPECT_EQ(s.life.health, 100 - 25) << "the thrower stands in his own blast's outer ring";
    for (const RecEventGrenadeDamage* hit : events<RecEventGrenadeDamage>())
        EXPECT_EQ(hit->isCrit, hit->victim.get() == &inner);
    EXPECT_FALSE(ai.takingAction);
    EXPECT_FALSE(ai.actsWhileDead);
    EXPECT_EQ(events<RecEventAnimStateChange>().size(), 1u);
}

TEST_F(GrenadeThrowTest, AThrowerDownBeforeTheReleaseNeverThrowsOneDownAfterStillBlasts) {
    // The two values lie on either side of the release on tick 28: down after 27 ticks he still
    // holds the grenade, after 28 it has left his hand.
    for (int downAfter : {27, 28}) {
        SCOPED_TRACE(downAfter);
        // Each pass needs a fresh battle. The framework has already called SetUp once and will
        // call TearDown once more at the end, so both must bear being called again.
        SetUp();
        PlayerCharacter& s = fighter('1');
        giveGrenade(s);
        EnemyCharacter& inner = foe('2');
        s.assignController(std::make_unique<ThrowGrenadeAI>(s, &cell('0'), nullptr, nullptr, 90.f, false));
        beginTurn();
        runTicks(downAfter);
        // The condition is set directly, so the fall comes exactly between two ticks and does not
        // depend on any damage.
        s.life.myCondition = Character::condition::dead;
        runTicks(150 - ticks());
        const bool released = downAfter >= 28;
        EXPECT_EQ(timerEvents<RecEventThrowGrenade>().front()->canActuallyThrowGrenade, released);
        EXPECT_EQ(firstBlastTick(), released ? 65 : 0);
        EXPECT_EQ(inner.life.health < 1000, released);
        TearDown();
    }
}

// The foe marked 5 is exactly 2 cells from the target with a wall between them and is still hurt.
// The foe marked 6 is 2 across and 1 down, the root of 5 or about 2.24 cells, where the wall
// counts.
TEST_F(GrenadeThrowTest, WithinTwoCellsAWallShieldsNobodyBeyondItShieldsTheVictim) {
    setGrid({".......", "..0#5..", "...#6.."});
    Character& thrower = enemy(at(0, 2));
    thrower.life.health = thrower.life.maxHealth = 1000;
    thrower.sight.directionOfView = 90;
    giveGrenade(thrower);
    EnemyCharacter& straight = foe('5');
    EnemyCharacter& diagonal = foe('6');
    thrower.assignController(std::make_unique<ThrowGrenadeAI>(thrower, &cell('0'), nullptr, nullptr, 90.f));
    // The thrower is an enemy here and is driven alone by hand. The clock must advance before his
    // tick, since the controller's timing follows the round time. Seventy ticks reach past the
    // blast on 65.
    GameRecording::BeginTurn();
    thrower.orders.myAI->beginRound();
    for (int t = 0; t < 70; ++t) {
        GameRecording::currRoundTime += GameRecording::recordingDeltaTime;
        thrower.runFrameTick();
    }
    EXPECT_LT(straight.life.health, 1000) << "two cells straight away: no line test";
    EXPECT_EQ(diagonal.life.health, 1000) << "about 2.24 cells away behind the wall";
}

TEST_F(GrenadeThrowTest, AFlashbangStunsEnemiesOnlyAndWarnsWatchersOnce) {
    PlayerCharacter& s = fighter('1');
    giveGrenade(s, Grenade::GrenadeBehavior::Flashbang);
    // He stands one cell from the target, so his unchanged health and that of the thrower show
    // that this kind does no damage to their side.
    PlayerCharacter& mate = soldier(at(5, 0));
    mate.life.health = mate.life.maxHealth = 100;
    auto* watcher = make<Watcher>("Watcher");
    watcher->record.myInfo.emplace("Test", "Enemy");
    watcher->life.health = watcher->life.maxHealth = 1000;
    watcher->placeOnCell(cell('2'));
    // These are the target and the cells the grenade crosses on its way there, so he has several
    // chances to be warned.
    watcher->sight.visibleCells = {&cell('0'), &at(4, 1), &at(3, 1), &at(2, 1)};
    battle().enemyCharacters.emplace_back(watcher);
    const int accuracyBefore = watcher->record.myInfo->accuracy.rating;
    s.assignController(std::make_unique<ThrowGrenadeAI>(s, &cell('0'), nullptr, nullptr, 90.f, true));
    beginTurn();
    // Stops on the tick of the blast itself, so the effects are read as they were applied, before
    // later ticks can change them.
    runTicks(65);

    EXPECT_EQ(mate.life.health, 100);
    EXPECT_EQ(s.life.health, 100);
    EXPECT_EQ(watcher->life.health, 1000);
    EXPECT_TRUE(watcher->isBlind());
    EXPECT_TRUE(watcher->cannotMove());
    EXPECT_TRUE(watcher->isAlerted);
    EXPECT_EQ(watcher->record.myInfo->accuracy.rating, accuracyBefore - 25) << "inner ring";
    EXPECT_TRUE(watcher->knowledge.isSufferingMemoryLoss());
    ASSERT_EQ(events<RecEventBecomeConfused>().size(), 1u);
    EXPECT_TRUE(events<RecEventBecomeConfused>().front()->enable);
    EXPECT_EQ(watcher->warnings, 1) << "an enemy already running from a grenade is not warned again";
}

TEST_F(GrenadeThrowTest, ABreachSpecialistOfLevel15IsLeftStandingByABlast) {
    PlayerCharacter& s = fighter('1');
    Grenade& g = giveGrenade(s);
    // Set before the throw so that even the halved damage, 40, exceeds the 30 health of the
    // soldier in the outer ring.
    g.outerBaseDamage = 80;
    PlayerCharacter& tough = soldier(cell('3'), CharacterInfo::EnumeratedSpec::Zedezuer, 15);
    tough.life.maxHealth = 100;
    tough.life.health = 30;
    s.assignController(std::make_unique<ThrowGrenadeAI>(s, &cell('0'), nullptr, nullptr, 90.f, false));
    beginTurn();
    runTicks(65);
    // Half of 80 is more than his 30 health: he keeps 1.
    EXPECT_EQ(tough.life.health, 1);
    EXPECT_TRUE(tough.isAlive());
}

TEST_F(GrenadeThrowTest, TwoGrenadesExplodeOnTicks65And125AndTheSecondOnlyIfThrown) {
    for (bool killedEarly : {false, true}) {
        SCOPED_TRACE(killedEarly);
        SetUp();
        PlayerCharacter& s = fighter('1');
        GameManager::dbnoMode = true;  // after the battle's creation, which clears it
        giveGrenade(s);
        EnemyCharacter& first = foe('2');
        EnemyCharacter& second = foe('4');
        s.assignController(std::make_unique<ThrowTwoGrenadesAI>(
            s, std::array<GridCell*, 2>{&cell('0'), &cell('4')}, std::array<GridCell*, 2>{nullptr, nullptr},
            std::array<GridCell*, 2>{nullptr, nullptr}, std::array<float, 2>{90.f, 90.f}, false));
        beginTurn();
        ASSERT_EQ(timerEvents<RecEventThrowGrenade>().size(), 2u);
        RecEventThrowGrenade& secondThrow = *timerEvents<RecEventThrowGrenade>()[1];
        // A turn has 150 ticks, so a start frame of 1000 or more keeps the second throw from
        // playing until its real start is written in.
        EXPECT_GE(secondThrow.startFrame, 1000) << "held back until the second throw starts";
        EXPECT_NE(secondThrow.thrownGrenade.get(),
                  timerEvents<RecEventThrowGrenade>()[0]->thrownGrenade.get());
        runTicks(61);
        EXPECT_EQ(secondThrow.startFrame, 61);
        EXPECT_FALSE(secondThrow.hasAudio);
        // Nineteen more ticks lead to tick 80: after the first blast on 65, but before the second
        // release, which comes about 28 ticks after the start near tick 61.
        runTicks(killedEarly ? 19 : 0);
        // He falls and, a moment later, lies down but not out: no second throw either way.
        if (killedEarly) s.life.myCondition = Character::condition::dead;
        runTicks(150 - ticks());

        std::vector<int> blastTicks;
        // One blast records an event for each victim, all with the same frame. Neighbours with
        // equal frames are merged, which leaves one entry per blast.
        for (const RecEventGrenadeDamage* hit : events<RecEventGrenadeDamage>())
            if (blastTicks.empty() || blastTicks.back() != hit->startFrame + 1)
                blastTicks.push_back(hit->startFrame + 1);
        const std::vector<int> expected = killedEarly ? std::vector<int>{65} : std::vector<int>{65, 125};
        EXPECT_EQ(blastTicks, expected);
        EXPECT_LT(first.life.health, 1000);
        EXPECT_EQ(second.life.health < 1000, !killedEarly);
        EXPECT_EQ(s.isDbno(), killedEarly);
        // Both throws together count as one special action, and it is counted even when the second
        // is cut off.
        EXPECT_EQ(s.specialActionsPerformed, 1);
        TearDown();
    }
}

TEST_F(GrenadeThrowTest, ThrowAndGoHandsOverToTheMoveAtTwoSeconds) {
    PlayerCharacter& s = fighter('1');
    giveGrenade(s);
    EnemyCharacter& inner = foe('2');
    int begun = 0;
    std::vector<int> moveTicks;
    s.assignController(std::make_unique<ThrowAndGoAI>(s, &cell('0'), nullptr, nullptr, 90.f,
                                                      std::make_unique<CountingMove>(&begun, &moveTicks)));
    beginTurn();
    runTicks(60);
    EXPECT_EQ(begun, 0);
    EXPECT_TRUE(moveTicks.empty());
    // Sixty summed float steps stay just below 2 s, so the handover needs one more tick.
    tick();
    EXPECT_EQ(begun, 1) << "tick 61 is the first at or above 2 s";
    EXPECT_TRUE(moveTicks.empty());
    runTicks(150 - ticks());
    ASSERT_FALSE(moveTicks.empty());
    // The move is begun on tick 61 and gets its first tick on the next one, so the two never fall
    // together.
    EXPECT_EQ(moveTicks.front(), 62);
    EXPECT_EQ(moveTicks.back(), 150) << "the move runs on after the blast";
    // The grenade still goes off on its own schedule, three ticks after the move started running.
    EXPECT_EQ(firstBlastTick(), 65);
    EXPECT_LT(inner.life.health, 1000);
    EXPECT_TRUE(s.orders.myAI->takingAction);
    EXPECT_FALSE(s.orders.myAI->actsWhileDead);
}

}  // namespace
