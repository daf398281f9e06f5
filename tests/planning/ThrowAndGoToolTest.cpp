/*
 * Checks an order with two steps: pick a cell for the grenade, then lay the path the thrower walks
 * afterwards. Lifting the finger off a new target switches the tool from chooseThrow to
 * choosePath, and choosingForMove tells which of the two is active. Undo walks the same way back,
 * first through the waypoints and then to the target. Confirming hands target, door and path to
 * the order and shuts the door that was held open for planning.
 */
#include <gtest/gtest.h>

#include "ThrowFixture.h"
#include "ai/controllers/ThrowAndGoAI.h"
#include "ai/orders/ThrowAndGo.h"
#include "grid/CharacterPlacementPath.h"
#include "planning/ChooseThrowAndGo.h"

namespace {

using State = GridCell::doorState;

// Uses go_ for the open order; the base fixture's order_ stays null in these tests.
class ThrowAndGoToolTest : public ThrowTest {
protected:
    ChooseThrowAndGo& openThrowAndGo() {
        level('D');
        // Replaces the reach of 4 that level() gave the thrower, and has to come after it, because
        // level() creates him.
        thrower_->place.maxPathDistance = 10;
        focusThrower();
        battle().startChoosingForThrowAndGo();
        go_ = dynamic_cast<ThrowAndGo*>(battle().currentTactic.get());
        EXPECT_TRUE(go_ && go_->ctag);
        RunFrames(1);
        return *go_->ctag;
    }

    ThrowAndGo* go_ = nullptr;
};

TEST_F(ThrowAndGoToolTest, LiftingTheFingerOffATargetOpensAThreeSecondMoveCountedFromSecondTwo) {
    ChooseThrowAndGo& tool = openThrowAndGo();
    EXPECT_FALSE(tool.choosingForMove);
    EXPECT_FALSE(tool.legalToConfirm());
    tap(at(1, 0));
    ASSERT_TRUE(tool.choosingForMove);
    EXPECT_EQ(tool.chooseThrow->cellToThrowTo, &at(1, 0));
    EXPECT_TRUE(tool.chooseThrow->allowedMoveIndicators.empty())
        << "the grenade's cells give way to the move's";
    EXPECT_TRUE(tool.chooseThrow->grenadeModel.shown);
    EXPECT_EQ(tool.choosePath->waypointPath->tickMarkStartTime, 2);
    // The throw takes up the first two seconds, so ticks start at 2 and the path may be as long as
    // three seconds of movement allow.
    EXPECT_FLOAT_EQ(tool.choosePath->pathLengthLimit, thrower_->currentMaxPathDistance(3));
    EXPECT_TRUE(tool.legalToConfirm()) << "the move needs no path beyond the start";
}

TEST_F(ThrowAndGoToolTest, UndoTakesBackWaypointsThenTheTargetAndAFreshPickOfTheSameCellMovesOnAgain) {
    ChooseThrowAndGo& tool = openThrowAndGo();
    tap(at(1, 0));
    tap(at(2, 4));
    turnToward(at(1, 4));
    EXPECT_EQ(waypointCells(*tool.choosePath), (Cells{{2, 2}, {2, 4}}));

    tool.undo();
    EXPECT_EQ(waypointCells(*tool.choosePath), (Cells{{2, 2}}));
    EXPECT_TRUE(tool.choosingForMove);
    // Only the start cell is left on the path, so this undo leaves the move step and clears the
    // target as well.
    tool.undo();
    EXPECT_FALSE(tool.choosingForMove);
    EXPECT_EQ(tool.chooseThrow->cellToThrowTo, nullptr);
    EXPECT_FALSE(tool.chooseThrow->grenadeModel.shown);
    EXPECT_FALSE(tool.chooseThrow->allowedMoveIndicators.empty()) << "the grenade's cells are back";
    tool.undo();  // nothing to take back in the throw step
    EXPECT_FALSE(tool.choosingForMove);

    tap(at(1, 0));
    EXPECT_TRUE(tool.choosingForMove) << "the same cell picked again opens the move again";
}

TEST_F(ThrowAndGoToolTest, ConfirmThrowsThenWalksTheLaidPathAndClaimsItsEnd) {
    ChooseThrowAndGo& tool = openThrowAndGo();
    EXPECT_EQ(at(3, 2).myDoorState, State::Open);
    tap(at(6, 2));
    tap(at(2, 4));
    // Ends the facing choice that the tap on (2, 4) opened, so the path is complete before the
    // confirm.
    turnToward(at(1, 4));
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_EQ(go_->cellToThrowTo, &at(6, 2));
    EXPECT_EQ(go_->doorNeedToOpen, &at(3, 2));
    ASSERT_EQ(go_->paths.size(), 1u);
    EXPECT_EQ(go_->paths[0]->lastCell(), &at(2, 4));
    EXPECT_TRUE(at(2, 4).isClaimed());
    // The claim belongs where the turn ends. The plain grenade throw claims (2, 2) instead,
    // because there the thrower stays put.
    EXPECT_FALSE(at(2, 2).isClaimed()) << "he leaves the cell he throws from";
    EXPECT_EQ(at(3, 2).myDoorState, State::Closed);
    EXPECT_TRUE(dynamic_cast<ThrowAndGoAI*>(thrower_->orders.myAI.get()));

    tool.choiceCanceled();
    EXPECT_FALSE(at(2, 4).isClaimed());
    EXPECT_EQ(at(3, 2).myDoorState, State::Closed);
}

TEST_F(ThrowAndGoToolTest, ReplanningShowsTheOldTargetAndPathAndWaitsInTheThrowStep) {
    ChooseThrowAndGo& first = openThrowAndGo();
    tap(at(1, 0));
    tap(at(2, 4));
    turnToward(at(1, 4));
    // The first plan is cancelled and not confirmed, yet its target and path are still offered to
    // the next one.
    first.choiceCanceled();
    battle().currentTactic.reset();
    battle().startChoosingForThrowAndGo();
    auto* again = dynamic_cast<ThrowAndGo*>(battle().currentTactic.get());
    ASSERT_TRUE(again && again->ctag && again != go_);
    ChooseThrowAndGo& tool = *again->ctag;
    EXPECT_FALSE(tool.choosingForMove);
    EXPECT_EQ(tool.chooseThrow->cellToThrowTo, &at(1, 0));
    EXPECT_EQ(waypointCells(*tool.choosePath), (Cells{{2, 2}, {2, 4}}));
    EXPECT_EQ(tool.choosePath->waypointPath->tickMarkStartTime, 2);
    // The old target is already set, so idle frames would open the move step if a target alone
    // were enough.
    RunFrames(3);
    EXPECT_FALSE(tool.choosingForMove) << "until a release changes the target";
}

}  // namespace

namespace {

TEST_F(ThrowAndGoToolTest, AnUnaskedConfirmWithoutATargetBuildsNothingAndShutsTheHeldDoor) {
    openThrowAndGo();
    ASSERT_EQ(at(3, 2).myDoorState, State::Open);
    // Called on the order itself, past the check that ConfirmCurrentTactic makes, so the order has
    // to cope with a missing target. It must leave no AI and no path, and still shut the door.
    go_->confirm(true);
    EXPECT_FALSE(thrower_->orders.myAI);
    EXPECT_TRUE(go_->paths.empty());
    EXPECT_EQ(at(3, 2).myDoorState, State::Closed);
}

}  // namespace
