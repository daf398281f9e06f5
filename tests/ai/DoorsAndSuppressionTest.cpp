/*
 * Plays turns tick by tick in a short corridor to check how a moving soldier deals with a closed
 * door and with suppressed cells. Each test gives an order along a route, begins the turn, ticks,
 * and reads the soldier, the door and his controller before finishing the turn. The controller is
 * fetched after the order is given, since the order creates it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "OrderFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Sprint.h"
#include "ai/orders/TacticHelper.h"
#include "ai/orders/WedgeDoor.h"

namespace {

// A corridor of three cells, a closed door at (3, 1) and the room beyond it.
class DoorsAndSuppressionTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        grid({"######", "1..D..", "######"});
        // Both rooms list the same door cell, which belongs to neither room's rectangle.
        grid_->addRoom({{0, 1, 2, 1}}, {{3, 1}});
        grid_->addRoom({{4, 1, 5, 1}}, {{3, 1}});
    }

    GridCell& door() { return at(3, 1); }
};

TEST_F(DoorsAndSuppressionTest, AWedgeManWedgesTheDoorTurnsAwayAndStaysCrouchedUntilTheTurnEnds) {
    PlayerCharacter& s = walker(at('1'));
    EXPECT_TRUE(TacticHelper::isWedgeDoorAvailable(s));
    // The route ends on the door cell, but he works from the cell before it, (2, 1).
    order<WedgeDoor>(s, route(s, {&door()}, 90));
    EXPECT_FALSE(TacticHelper::isWedgeDoorAvailable(s)) << "the door is claimed by the order";
    auto& ai = static_cast<MoveAlongCurvedPathAI&>(*s.orders.myAI);
    EXPECT_EQ(ai.cellToWedgeFrom, &at(2, 1));

    beginTurn();
    int wedgedAt = -1;
    // Stops at the first tick that shows wedging, so the checks below see that very moment. If it
    // does not come within 60 ticks, wedgedAt stays -1 and the assertion ends the test.
    for (int t = 1; t <= 60 && wedgedAt < 0; ++t) {
        tick();
        if (ai.isWedging) wedgedAt = t;
    }
    ASSERT_GT(wedgedAt, 0);
    EXPECT_EQ(door().myDoorState, GridCell::doorState::Wedged);
    EXPECT_EQ(s.MyGridCell(), &at(2, 1));
    EXPECT_TRUE(s.body.isCrouching);
    EXPECT_TRUE(s.body.isFiddling);
    EXPECT_FALSE(ai.ableToShoot);
    EXPECT_EQ(GameManager::logEvents.size(), 1u) << "wedging is a special action";
    // Half a second at the door, then he turns his back to it.
    for (int t = 0; t < 60; ++t) tick();
    EXPECT_FALSE(s.body.isFiddling);
    // The door lies at 90 degrees from him, so 270 is his back to it. The gap is compared with a
    // tolerance instead of an exact angle.
    EXPECT_LT(facingGap(s.sight.directionOfView, 270), 1.0f);
    EXPECT_TRUE(ai.takingAction);
    finishTurn();
    EXPECT_FALSE(s.body.isCrouching);
    EXPECT_EQ(door().myDoorState, GridCell::doorState::Wedged) << "a wedge man opens no door";
}

TEST_F(DoorsAndSuppressionTest, ArrivingFacingAClosedDoorOpensIt) {
    PlayerCharacter& s = walker(at('1'));
    order<MoveIndividual>(s, route(s, {&at(2, 1)}, 90));
    beginTurn();
    ASSERT_GT(tickUntilDone(s), 0);
    EXPECT_EQ(door().myDoorState, GridCell::doorState::Open);
    finishTurn();
}

TEST_F(DoorsAndSuppressionTest, ASuppressedCellAheadHoldsASoldierUntilTheFireLifts) {
    PlayerCharacter& s = walker(at('1'));
    order<Sprint>(s, route(s, {&at(2, 1)}, 90));
    auto& ai = static_cast<MoveAlongCurvedPathAI&>(*s.orders.myAI);
    // Suppression is recorded with the cell it comes from, and the same cell is named again to
    // lift it.
    at(2, 1).applySuppression(at(5, 1));
    beginTurn();
    for (int t = 0; t < 60; ++t) tick();
    // He has gone one cell and waits just before the suppressed one, still under the same order.
    EXPECT_EQ(s.MyGridCell(), &at(1, 1));
    EXPECT_TRUE(ai.waitingToMove);
    EXPECT_TRUE(ai.ableToShoot) << "a sprinter who has to wait may fire";
    EXPECT_FALSE(s.body.isSprinting);

    at(2, 1).unapplySuppression(at(5, 1));
    // No new order is given: the waiting controller resumes by itself once the cell is free.
    EXPECT_GT(tickUntilDone(s), 0);
    EXPECT_EQ(s.MyGridCell(), &at(2, 1));
    finishTurn();
}

}  // namespace
