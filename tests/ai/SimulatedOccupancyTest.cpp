/*
 * Checks how path searches and walking soldiers treat a cell somebody stands on while a turn is
 * being executed. Some tests call the path search directly after switching the battle to
 * ExecutingMove; others give orders, run ticks and look at where the walkers stop. The outcome
 * depends on the occupant's controller: its endPlace tells whether he will stay, and waitingToMove
 * whether he is held up now. The tests set these fields by hand to separate the two reasons.
 */
#include <gtest/gtest.h>

#include "OrderFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveIndividual.h"

namespace {

// Who stands in a mover's way while the turn is simulated: movers held in place are gone round, those who
// will stay count as staying, those who walk on do not count.
class SimulatedOccupancyTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        grid({".....", "1.2.3", "....."});
    }

    // A soldier on `cell` whose controller holds him there, turning on the spot.
    MoveAlongCurvedPathAI& holder(GridCell& cell) {
        // The route consists of his own cell alone, so his controller's end place is the cell he
        // already stands on.
        PlayerCharacter& s = walker(cell);
        auto hold = std::make_shared<CharacterPlacementPath>();
        hold->AddPlace(std::make_shared<CharacterPlacement>(&cell, 90));
        order<MoveIndividual>(s, hold);
        return static_cast<MoveAlongCurvedPathAI&>(*s.orders.myAI);
    }

    // The state has to be set before the search, because the occupants are judged by their
    // controllers only while the turn is executed. It stays set for the rest of the test.
    std::shared_ptr<CharacterPlacementPath> searchDuringTurn(GridCell& from, GridCell& to) {
        battle().state = GameManager::GameState::ExecutingMove;
        return PathHelper::findPathAStar(from, to);
    }
};

// Each search starts right next to its target, so no way round can help and the occupant alone
// decides. The same soldier blocks (2, 0) without a controller and frees it once he is ordered to
// (2, 2).
TEST_F(SimulatedOccupancyTest, ATargetBesideTheStartIsReachableOnlyWhenItsOccupantWillLeave) {
    PlayerCharacter& stays = walker(at(2, 0));
    EXPECT_FALSE(searchDuringTurn(at(1, 0), at(2, 0))) << "no controller: he stays where he is";

    holder(at(3, 0));
    EXPECT_FALSE(searchDuringTurn(at(4, 0), at(3, 0))) << "his controller ends the turn on that cell";

    order<MoveIndividual>(stays, route(stays, {&at(2, 2)}, 0));
    EXPECT_TRUE(searchDuringTurn(at(1, 0), at(2, 0))) << "his controller ends the turn elsewhere";
}

TEST_F(SimulatedOccupancyTest, ASearchGoesRoundAMoverHeldInPlaceBesideTheStart) {
    MoveAlongCurvedPathAI& held = holder(at(1, 1));
    held.endPlace.reset();
    // An end place elsewhere keeps him from counting as one who stays, so waitingToMove is the
    // only reason left to go round him.
    held.endPlace.emplace(&at(4, 1), 0);
    held.waitingToMove = true;
    std::shared_ptr<CharacterPlacementPath> path = searchDuringTurn(at('1'), at('2'));
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->isCellOnPath(&at(1, 1)));
    // The length counts cells, the start included: two steps make 3. The straight way through him
    // is just as long, so it is the check for his cell that tells the routes apart.
    EXPECT_EQ(path->Length(), 3) << "one diagonal step round him and one back";

    held.waitingToMove = false;
    path = searchDuringTurn(at('1'), at('2'));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->isCellOnPath(&at(1, 1))) << "a mover who walks on is no obstacle";
}

// The walker goes from (0, 1) towards (4, 1) and finds the mate at (2, 1). He stops one cell
// short, at (1, 1), and may shoot while he waits.
TEST_F(SimulatedOccupancyTest, AMoverWaitsBehindAWaitingMateAndWalksOnWhenTheMateDoes) {
    PlayerCharacter& s = walker(at('1'));
    order<MoveIndividual>(s, route(s, {&at('3')}, 90));
    auto& ai = static_cast<MoveAlongCurvedPathAI&>(*s.orders.myAI);
    MoveAlongCurvedPathAI& mate = holder(at('2'));
    mate.waitingToMove = true;
    beginTurn();
    mate.takingAction = false;
    for (int t = 0; t < 40; ++t) tick();
    EXPECT_TRUE(ai.waitingToMove);
    EXPECT_TRUE(ai.ableToShoot) << "waiting, he may fire";
    EXPECT_FALSE(s.body.isMoving);
    EXPECT_TRUE(s.place.markForCellRollback);
    EXPECT_EQ(s.MyGridCell(), &at(1, 1));

    // Only the flag changes and the mate is not sent anywhere, yet that is enough to let the
    // walker go on.
    mate.waitingToMove = false;
    for (int t = 0; t < 20; ++t) tick();
    EXPECT_FALSE(ai.waitingToMove);
    EXPECT_NE(s.MyGridCell(), &at(1, 1));
}

TEST_F(SimulatedOccupancyTest, AnEnemyAheadStopsASoldierButNotAGhost) {
    enemy(at('2'));
    for (bool ghost : {false, true}) {
        SCOPED_TRACE(ghost ? "ghost" : "soldier");
        PlayerCharacter& s = walker(ghost ? at(0, 0) : at('1'));
        GridCell& goal = ghost ? at(4, 0) : at('3');
        if (ghost)
            order<GhostMove>(s, route(s, {&at(2, 0), &goal}, 90));
        else
            order<MoveIndividual>(s, route(s, {&goal}, 90));
        // This enemy appears after the ghost's route has been built through (2, 0), so he stands
        // in the middle of a finished route.
        if (ghost) enemy(at(2, 0));
    }
    beginTurn();
    for (int t = 0; t < kTurnTicks; ++t) tick();
    // The loop created the soldier first and the ghost second, and the indices rely on that order.
    PlayerCharacter& walkerOne = *soldiers_[0];
    PlayerCharacter& ghost = *soldiers_[1];
    EXPECT_EQ(walkerOne.MyGridCell(), &at(1, 1)) << "he waits before the enemy's cell";
    EXPECT_TRUE(walkerOne.place.markForCellRollback);
    EXPECT_EQ(ghost.MyGridCell(), &at(4, 0)) << "a ghost walks through";
    squad().endActions();
}

}  // namespace
