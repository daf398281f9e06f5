/*
 * Checks the order that throws two grenades in one turn. One tool collects both targets in
 * sequence, cellToThrowTo and then cellToThrowTo2, and a single blast ring moves to the one placed
 * last. Undo removes them in reverse. On confirm each throw gets its own target, door, lean cell
 * and angle in the order, while the door held open for aiming goes back to its former state. The
 * last test plans again for the same soldier, this time with flash grenades.
 */
#include <gtest/gtest.h>

#include "ThrowFixture.h"
#include "ai/controllers/ThrowTwoGrenadesAI.h"
#include "ai/orders/CatchTactic.h"
#include "planning/ChooseThrowTwoGrenades.h"
#include "presentation/hud/Hud_TacOverlay.h"

namespace {

using State = GridCell::doorState;

class ThrowTwoGrenadesToolTest : public ThrowTest {
protected:
    // The test has to call level() first, because focusThrower() uses the thrower that it creates.
    ChooseThrowTwoGrenades& openCatch() {
        focusThrower();
        battle().startChoosingForCatch(false);
        catch_ = dynamic_cast<CatchTactic*>(battle().currentTactic.get());
        EXPECT_TRUE(catch_ && catch_->cttg);
        RunFrames(1);
        return *catch_->cttg;
    }

    CatchTactic* catch_ = nullptr;
};

TEST_F(ThrowTwoGrenadesToolTest, TapsPlaceTheFirstThenTheSecondAndLaterTapsMoveTheSecond) {
    level('D');
    ChooseThrowTwoGrenades& tool = openCatch();
    tap(at(1, 0));
    EXPECT_EQ(tool.cellToThrowTo, &at(1, 0));
    EXPECT_EQ(tool.cellToThrowTo2, nullptr);
    // One target is not enough: the order can be confirmed only when both are set.
    EXPECT_FALSE(tool.legalToConfirm());
    tap(at(6, 2));
    EXPECT_EQ(tool.cellToThrowTo2, &at(6, 2));
    // Both targets are set by now, so a third tap replaces the second instead of starting over
    // with the first.
    tap(at(0, 4));
    EXPECT_EQ(tool.cellToThrowTo, &at(1, 0)) << "the first stays";
    EXPECT_EQ(tool.cellToThrowTo2, &at(0, 4));
    EXPECT_EQ(tool.blastRing.position.x, at(0, 4).position().x) << "the ring sits on the second";

    // Undo takes them back in reverse order; the ring goes back to the first, then away.
    tool.undo();
    EXPECT_EQ(tool.cellToThrowTo2, nullptr);
    EXPECT_EQ(tool.cellToThrowTo, &at(1, 0));
    EXPECT_EQ(tool.blastRing.position.x, at(1, 0).position().x);
    EXPECT_TRUE(tool.blastRing.shown);
    tool.undo();
    EXPECT_EQ(tool.cellToThrowTo, nullptr);
    EXPECT_FALSE(tool.blastRing.shown);
    tool.undo();  // nothing left to take back
    EXPECT_EQ(tool.cellToThrowTo, nullptr);
}

TEST_F(ThrowTwoGrenadesToolTest, AHeldPressPlacesTheFirstWhileHeldAndTheSecondOnReleaseOnTheSameCell) {
    level('D');
    ChooseThrowTwoGrenades& tool = openCatch();
    // Unlike a quick tap, which sets one target, a held press sets the first on the way down and
    // the second on release. Both may share a cell, so equal targets must not be treated as one.
    hold(at(1, 4));
    EXPECT_EQ(tool.cellToThrowTo, &at(1, 4));
    EXPECT_EQ(tool.cellToThrowTo2, nullptr);
    release();
    EXPECT_EQ(tool.cellToThrowTo2, &at(1, 4));
}

TEST_F(ThrowTwoGrenadesToolTest, ConfirmResolvesBothThrowsInOrderAndPutsTheWedgedDoorBack) {
    level('W');
    ChooseThrowTwoGrenades& tool = openCatch();
    // Holds without a HUD too; where there is one, its undo button has to be shown as soon as the
    // tool is open.
    EXPECT_TRUE(Hud_TacOverlay::tacOverlay == nullptr || Hud_TacOverlay::tacOverlay->undoButtonShown);
    tap(at(6, 2));  // through the held door
    tap(at(0, 0));  // on this side
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_EQ(catch_->cellToThrowTo, &at(6, 2));
    EXPECT_EQ(catch_->doorNeedToOpen, &at(3, 2));
    EXPECT_FLOAT_EQ(catch_->angleToThrow, 90);
    EXPECT_EQ(catch_->cellToThrowTo2, &at(0, 0));
    // Each throw is resolved by itself: the first needs the door, but the second must not take it
    // over.
    EXPECT_EQ(catch_->doorNeedToOpen2, nullptr) << "the shut door does not hide the near target";
    EXPECT_EQ(catch_->cellToLeanTo2, nullptr);
    EXPECT_EQ(at(3, 2).myDoorState, State::Wedged);
    EXPECT_TRUE(at(2, 2).isClaimed());
    EXPECT_TRUE(dynamic_cast<ThrowTwoGrenadesAI*>(thrower_->orders.myAI.get()));
    EXPECT_FALSE(tool.grenadeModel.exists || tool.grenadeModel2.exists);

    tool.choiceCanceled();
    EXPECT_EQ(at(3, 2).myDoorState, State::Wedged);
    EXPECT_FALSE(at(2, 2).isClaimed());
}

TEST_F(ThrowTwoGrenadesToolTest, ReplanningWithBothTargetsShowsBothAndTheRingAtTheSecond) {
    level('D');
    openCatch();
    tap(at(1, 0));
    tap(at(0, 4));
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    battle().currentTactic.reset();
    // The first plan was opened with false and this one with true. The targets carry over although
    // the kind of grenade changes.
    battle().startChoosingForCatch(true);
    auto* again = dynamic_cast<CatchTactic*>(battle().currentTactic.get());
    ASSERT_TRUE(again && again->cttg && again != catch_);
    ChooseThrowTwoGrenades& tool = *again->cttg;
    EXPECT_TRUE(tool.isFlash);
    EXPECT_EQ(tool.grenadeModel.prefabName, "GlowyFlashG");
    EXPECT_TRUE(tool.grenadeModel.shown && tool.grenadeModel2.shown);
    EXPECT_FLOAT_EQ(tool.grenadeModel2.fuseSeconds, 4);
    // The targets lie in rows 4 and 0, so z alone tells whether the ring is at the second or the
    // first.
    EXPECT_EQ(tool.blastRing.position.z, at(0, 4).position().z);
    EXPECT_FALSE(at(2, 2).isClaimed());
}

}  // namespace
