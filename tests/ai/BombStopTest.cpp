/*
 * Sends a soldier into a bomb's cell in the defusal game mode and follows his state over three
 * turns. The first order makes him stop short and start defusing, a hold keeps him at it, and a
 * real move ends it.
 */
#include <gtest/gtest.h>

#include "OrderFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/MoveIndividual.h"
#include "mission/Bomb.h"

namespace {

class BombStopTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
        grid({".....", "1..h.", "....."});
        // The cell's flag and the Bomb object are set separately, and both are put in place before
        // an order is given.
        bombCell().setBombFlag(true);
        auto* bomb = make<Bomb>("Bomb");
        bomb->myGridCells = {&bombCell()};
        battle().bombs.emplace_back(bomb);
    }

    GridCell& bombCell() { return at(3, 1); }
};

TEST_F(BombStopTest, ARouteIntoABombStopsBeforeItAndTheSoldierTakesUpDefusing) {
    PlayerCharacter& s = walker(at('1'), 10, 0);
    order<MoveIndividual>(s, route(s, {&bombCell()}, 90));
    // This reference is good until clearAIs, so the checks on ai come before it.
    auto& ai = static_cast<MoveAlongCurvedPathAI&>(*s.orders.myAI);
    beginTurn();
    ASSERT_GT(tickUntilDone(s), 0);
    EXPECT_TRUE(ai.defusingBomb);
    EXPECT_TRUE(s.body.isDefusing);
    EXPECT_EQ(s.MyGridCell(), &at(2, 1));
    EXPECT_FLOAT_EQ(s.sight.directionOfView, 90.0f) << "he faces the bomb";
    finishTurn();
    squad().clearAIs();

    // A hold while defusing ends at once; a move of two cells or more gives the defusing up.
    auto hold = std::make_shared<CharacterPlacementPath>();
    hold->AddPlace(std::make_shared<CharacterPlacement>(&at(2, 1), 0));
    order<MoveIndividual>(s, hold);
    beginTurn();
    EXPECT_FALSE(s.orders.myAI->takingAction);
    EXPECT_TRUE(s.body.isDefusing);
    squad().endActions();
    // Counting the starting cell this path has two cells, (2, 1) and (2, 0), which is enough to
    // give up defusing; the hold above has one.
    order<MoveIndividual>(s, route(s, {&at(2, 0)}, 0));
    beginTurn();
    EXPECT_FALSE(s.body.isDefusing);
    finishTurn();
}

}  // namespace
