/*
 * Lays movement orders on a small grid, confirms them and walks them through the squad's turn,
 * checking arrival time, facing, noise and the right to shoot. A route is searched through
 * waypoints and given to an order, whose confirmation builds the controller that follows a curve
 * along it. Other tests stop at the plan and check held positions, suppressed cells, copied orders
 * and breaching routes. The squad is built on first use from the walkers made so far, so walkers
 * must exist before the turn begins, and loops must drop the old squad before starting over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OrderFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/DrawFire.h"
#include "ai/orders/FirstShot.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveHalfSpeed.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Sprint.h"
#include "ai/orders/TutorialPath.h"
#include "grid/CurvedPath.h"

namespace {

class MoveOrdersTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // The markers 1 and 2 are five cells apart on the middle row.
        grid({"..........", "1....2....", ".........."});
    }

    // Call it only after an order with a route has been confirmed, since it is that step which
    // gives the soldier this controller.
    MoveAlongCurvedPathAI& mover(Character& c) {
        auto* ai = dynamic_cast<MoveAlongCurvedPathAI*>(c.orders.myAI.get());
        EXPECT_NE(ai, nullptr) << "the order built the movement controller";
        return *ai;
    }

    // The tick on which a walk of the route's spline at `cellsPerSecond` ends.
    static int expectedArrival(const CurvedPath& curve, float cellsPerSecond) {
        // Rounded up because a walk ends on a whole tick. A curve of 5 cells takes 75 ticks at 2
        // cells a second, 50 at sprint pace and 150 at half speed.
        return int(std::ceil(curve.lengthAlongPath() / cellsPerSecond * 30));
    }
};

// What an order is expected to do: the factor on the base pace, whether shooting is allowed on the
// way, and whether executing it writes an entry to the battle log.
struct Pace {
    std::string order;
    float factor;
    bool mayFireWhileWalking;
    bool specialAction;
};

// Each move order walks its route at its pace: the base pace of 2 cells a second times its factor.
TEST_F(MoveOrdersTest, EachMoveOrderArrivesWhenItsLengthAndPaceSayWithTheFacingAsked) {
    const std::vector<Pace> paces = {{"move", 1, true, false},      {"half speed", 0.5f, true, false},
                                     {"sprint", 1.5f, false, true}, {"ghost", 1, true, true},
                                     {"first shot", 1, true, true}, {"draw fire", 1, true, true},
                                     {"tutorial", 1, true, false}};
    for (const Pace& pace : paces) {
        SCOPED_TRACE(pace.order);
        // The fixture keeps its walkers and its squad between passes. Without clearing both,
        // squad() would go on ticking the soldiers of the pass before.
        soldiers_.clear();
        squad_.reset();
        SetUp();
        PlayerCharacter& s = walker(at('1'));
        // He walks facing 90 but is asked to end at 180, so the final turn can be told from the
        // facing of the walk.
        auto path = route(s, {&at('2')}, 180);
        if (pace.order == "move") order<MoveIndividual>(s, path);
        if (pace.order == "half speed") order<MoveHalfSpeed>(s, path);
        if (pace.order == "sprint") order<Sprint>(s, path);
        if (pace.order == "ghost") order<GhostMove>(s, path);
        if (pace.order == "first shot") order<FirstShot>(s, path);
        if (pace.order == "draw fire") order<DrawFire>(s, path);
        if (pace.order == "tutorial") order<TutorialPath>(s, path);
        MoveAlongCurvedPathAI& ai = mover(s);
        s.orders.personalTactic->execute();
        EXPECT_EQ(GameManager::logEvents.size(), pace.specialAction ? 1u : 0u);
        // The length is taken from the controller's own curve, which need not equal the number of
        // cells.
        const int expected = expectedArrival(*ai.curvedPath, 2 * pace.factor);

        beginTurn();
        tick();
        EXPECT_EQ(ai.ableToShoot, pace.mayFireWhileWalking);
        // One tick was already spent on checking whether he may shoot, and tickUntilDone counts
        // from its own start.
        const int arrived = tickUntilDone(s) + 1;
        EXPECT_NEAR(arrived, expected, 1);
        EXPECT_EQ(s.MyGridCell(), &at('2'));
        EXPECT_FALSE(s.body.isMoving);
        const std::vector<std::string> problems = GridManager::current()->Validate();
        // The first problem is read only when the check fails, and then the list is not empty, so
        // an empty list does no harm here.
        EXPECT_TRUE(problems.empty()) << problems.front();
        // After arriving he turns to the facing asked for the end of the route.
        for (int t = 0; t < 40; ++t) tick();
        EXPECT_LT(facingGap(s.sight.directionOfView, 180), 1.0f);
        squad().endActions();
    }
}

// An enemy who counts the steps he hears.
class Listener : public EnemyCharacter {
public:
    int heard = 0;
    // Replaces the enemy's usual reaction, so hearing a step changes nothing but the count.
    bool hearSound(GridCell& /*source*/, bool /*canShareWithEnemies*/) override {
        ++heard;
        return true;
    }
};

// Steps are heard 3 cells away when walking, 4.5 when sprinting, not at all from a ghost.
TEST_F(MoveOrdersTest, StepsCarryFartherWhenSprintingAndNotAtAllFromAGhost) {
    // Naming the type turns the literals into strings, so the comparisons below test the text and
    // not pointers.
    for (const std::string kind : {"move", "sprint", "ghost"}) {
        SCOPED_TRACE(kind);
        soldiers_.clear();
        squad_.reset();
        SetUp();
        PlayerCharacter& s = walker(at(0, 0));
        auto* listener = make<Listener>("Listener");
        listener->record.myInfo.emplace("Test", "Enemy");
        // Four cells from the one cell the soldier steps into.
        listener->placeOnCell(at(5, 0));
        battle().enemyCharacters.emplace_back(listener);
        auto path = route(s, {&at(1, 0)}, 90);
        if (kind == "move") order<MoveIndividual>(s, path);
        if (kind == "sprint") order<Sprint>(s, path);
        if (kind == "ghost") order<GhostMove>(s, path);
        beginTurn();
        finishTurn();
        // The one step lands 4 cells from the listener, beyond the 3 of a walk but within the 4.5
        // of a sprint, so just the sprint is heard, and once.
        EXPECT_EQ(listener->heard, kind == "sprint" ? 1 : 0);
    }
}

TEST_F(MoveOrdersTest, HoldingPositionTurnsOnTheSpotAndStays) {
    PlayerCharacter& s = walker(at('1'), 10, 0);
    // A path with a single place is how holding a position is expressed. Its rotation is the
    // facing to turn to.
    auto hold = std::make_shared<CharacterPlacementPath>();
    hold->AddPlace(std::make_shared<CharacterPlacement>(&at('1'), 90));
    order<MoveIndividual>(s, hold);
    MoveAlongCurvedPathAI& ai = mover(s);
    EXPECT_EQ(ai.curvedPathMoveSpeed, 0.0f) << "a route of one cell walks nowhere";

    beginTurn();
    EXPECT_TRUE(ai.onlyRotating);
    tick();
    // One sixth of the remaining angle a tick.
    EXPECT_NEAR(s.sight.directionOfView, 15.0f, 0.01f);
    // The answer is -1 when the action does not end within a turn, so a positive value proves that
    // the turning finishes.
    EXPECT_GT(tickUntilDone(s), 0);
    finishTurn();
    EXPECT_EQ(s.MyGridCell(), &at('1'));
    EXPECT_FLOAT_EQ(s.sight.directionOfView, 90.0f);
}

TEST_F(MoveOrdersTest, ASeniorFireteamLeaderHoldingPositionIntimidatesTheLivingEnemies) {
    // Level 15 is the threshold, so 14 must leave the enemy's accuracy alone.
    for (int level : {14, 15}) {
        SCOPED_TRACE(level);
        soldiers_.clear();
        squad_.reset();
        SetUp();
        PlayerCharacter& s = walker(at('1'), 10, 0, CharacterInfo::EnumeratedSpec::FireteamLeader, level);
        EnemyCharacter& foe = enemy(at('2'));
        const int32_t accuracy = foe.record.myInfo->accuracy.rating;
        auto hold = std::make_shared<CharacterPlacementPath>();
        hold->AddPlace(std::make_shared<CharacterPlacement>(&at('1'), 0));
        order<MoveIndividual>(s, hold);
        beginTurn();
        // Read before any tick is run, so the loss of 5 has to come from the beginning of the
        // round.
        EXPECT_EQ(foe.record.myInfo->accuracy.rating, accuracy - (level >= 15 ? 5 : 0));
    }
}

TEST_F(MoveOrdersTest, ASuppressOrderLaidWithoutCellsTakesThoseInViewButNotItsOwn) {
    PlayerCharacter& s = walker(at('1'), 10, 90);
    s.sight.maxVisionDistance = 5;
    auto& suppress = static_cast<MoveIndividual&>(s.adoptOrder(std::make_unique<MoveIndividual>(s)));
    // Must be set before the route is laid and confirmed, which is why the order is built by hand
    // here and not through the helper that does all three.
    suppress.isSuppressing = true;
    auto here = std::make_shared<CharacterPlacementPath>();
    here->AddPlace(std::make_shared<CharacterPlacement>(&at('1'), 90));
    suppress.layPath(here);
    suppress.confirm(false);
    ASSERT_TRUE(suppress.suppressedCells);
    const std::vector<GridCell*>& cells = *suppress.suppressedCells;
    EXPECT_FALSE(cells.empty());
    EXPECT_EQ(std::count(cells.begin(), cells.end(), &at('1')), 0);
    // He faces 90 from column 0 with a sight of 5 cells, so column 3 is taken and column 7 is left
    // out.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), &at(3, 1)), 1) << "straight ahead, in range";
    EXPECT_EQ(std::count(cells.begin(), cells.end(), &at(7, 1)), 0) << "beyond his sight";
}

TEST_F(MoveOrdersTest, ACopyBringsThePlanBackAndTheActionPhaseForgetsIt) {
    PlayerCharacter& s = walker(at('1'));
    auto& sprint = order<Sprint>(s, route(s, {&at('2')}, 0));
    s.rememberedSprint = &sprint;
    s.orders.personalTactic = &order<MoveIndividual>(s, route(s, {&at(3, 0)}, 0));
    // Set to a kind other than sprint, so that a copied sprint which changed it would be noticed.
    s.orders.tacticVariation = Character::TacticVariation::Move;

    auto& again = static_cast<Sprint&>(
        s.adoptOrder(std::make_unique<Sprint>(static_cast<Sprint&>(*s.rememberedSprint))));
    EXPECT_NE(&again, &sprint);
    ASSERT_EQ(again.paths.size(), 1u);
    // These are pointers, so equality means that both orders share one route and not merely that
    // the routes look alike.
    EXPECT_EQ(again.paths[0], sprint.paths[0]) << "the same route, walked as drawn";
    EXPECT_EQ(again.curvedPaths[0], sprint.curvedPaths[0]);
    EXPECT_EQ(again.person(), &s);
    EXPECT_EQ(s.orders.tacticVariation, Character::TacticVariation::Move)
        << "the copy leaves the kind to the battle";

    s.forgetTacticsRemembered();
    EXPECT_FALSE(s.rememberedSprint);
}

TEST_F(MoveOrdersTest, TheBreachingFormLeadsTheRouteThroughTheBreachingPlace) {
    PlayerCharacter& s = walker(at('1'));
    GridCell& breach = at(2, 2);
    // The extra arguments name the breaching place and the facing to take up there.
    auto& move =
        static_cast<MoveIndividual&>(s.adoptOrder(std::make_unique<MoveIndividual>(s, &breach, 45.0f)));
    auto from = std::make_shared<CharacterPlacementPath>();
    // The drawn path starts at the breaching place and not at the soldier, so laying it has to add
    // the leg that leads there from his cell.
    from->AddPlace(std::make_shared<CharacterPlacement>(&breach, 0));
    from->AddPlace(std::make_shared<CharacterPlacement>(&at(3, 2), 0));
    from->AddPlace(std::make_shared<CharacterPlacement>(&at(4, 1), 270));
    from->makeFramePoint(2, 270.0f);
    move.layPath(from);
    const CharacterPlacementPath& laid = *move.paths[0];
    // His own cell and the three drawn places make 4, the least the joined route can have.
    ASSERT_GE(laid.Length(), 4);
    EXPECT_EQ(laid.getCell(0), &at('1'));
    const int breachIndex = laid.indexOfCellInPath(&breach);
    ASSERT_GT(breachIndex, 0) << "the route passes the breaching place";
    // The drawn path has 0 at this place. The 45 given to the order replaces it, while the facing
    // at the route's end stays as drawn.
    EXPECT_FLOAT_EQ(laid.getPlacement(breachIndex)->rot, 45.0f);
    EXPECT_EQ(laid.lastCell(), &at(4, 1));
    EXPECT_FLOAT_EQ(laid.lastPlacement()->rot, 270.0f);
    EXPECT_EQ(laid.claimedCell, &at(4, 1));
}

TEST_F(MoveOrdersTest, AnOrderConfirmedWithoutARouteKeepsTheSoldiersController) {
    PlayerCharacter& s = walker(at('1'));
    // With no route the helper skips laying one and goes straight to confirming. He had no
    // controller before, so he must have none afterwards.
    order<Sprint>(s, nullptr);
    EXPECT_FALSE(s.orders.myAI);
}

}  // namespace
