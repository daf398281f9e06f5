/*
 * Checks which fallen soldiers a medic may be sent to revive, and what confirming and cancelling
 * that order do to the cells. SetUp places the medic first; each test then adds its casualties and
 * only afterwards opens the tool, because the candidates are gathered in the first frame after the
 * start. The tool is still used after the confirm, to cancel the finished order.
 */
#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/controllers/MoveNextToCellAI.h"
#include "ai/orders/UseStabilize.h"
#include "planning/ChooseStabilize.h"

namespace {

class StabilizeToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"..........", "..........", ".........."});
        medic_ = &walker(at(0, 1), 4, 90);
    }

    PlayerCharacter& fallen(GridCell& cell, Character::condition how = Character::condition::dbno) {
        PlayerCharacter& s = walker(cell, 4, 90);
        s.life.myCondition = how;
        return s;
    }

    ChooseStabilize& openStabilize() {
        battle().FocusOnSoldier(*medic_);
        battle().currentTactic->cancel();  // the order button closes the open order first
        battle().startChoosingForStabilize();
        auto* order = dynamic_cast<UseStabilize*>(battle().currentTactic.get());
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // so cannot stand in a function that returns a reference.
        EXPECT_TRUE(order && order->useSpecial);
        RunFrames(1);  // the first polled frame finds the candidates
        return *order->useSpecial;
    }

    PlayerCharacter* medic_ = nullptr;
};

TEST_F(StabilizeToolTest, OnlyFallenSoldiersWithinAFullTurnsWalkAreOfferedAndTheFirstIsPreselected) {
    // The medic stands at (0, 1) with a reach of 4. This soldier is exactly 4 away and is offered,
    // while the one at (5, 1) is 5 away and is not. The one at (2, 0) is nearer, at about 2.2, yet
    // comes second: creation order decides, not distance.
    PlayerCharacter& near = fallen(at(4, 1));
    fallen(at(5, 1));  // a step beyond the reach of 4
    fallen(at(2, 2), Character::condition::permadead);
    PlayerCharacter& second = fallen(at(2, 0));
    ChooseStabilize& tool = openStabilize();
    ASSERT_EQ(tool.allowedMans.size(), 2u);
    EXPECT_EQ(tool.allowedMans[0].get(), &near);
    EXPECT_EQ(tool.allowedMans[1].get(), &second);
    EXPECT_EQ(tool.targetCharacter.get(), &near) << "the first in squad order";

    // A held press on the other candidate's cell picks him.
    hold(at(2, 0));
    release();
    EXPECT_EQ(tool.targetCharacter.get(), &second);
}

TEST_F(StabilizeToolTest, ConfirmClaimsBothCellsAndCancellingAfterwardsReleasesThemBoth) {
    PlayerCharacter& down = fallen(at(3, 1));
    ChooseStabilize& tool = openStabilize();
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(at(0, 1).isClaimed());
    EXPECT_TRUE(at(3, 1).isClaimed());
    auto* reviver = dynamic_cast<MoveNextToCellAI*>(medic_->orders.myAI.get());
    ASSERT_TRUE(reviver) << "confirming built the reviving walk";
    EXPECT_EQ(reviver->characterToRevive.get(), &down);
    EXPECT_TRUE(tool.allowedCells.empty()) << "a finished tool offers nothing";

    // Both claims have to go: one left behind would keep a cell taken for a revive that no longer
    // happens.
    tool.choiceCanceled();
    EXPECT_FALSE(at(3, 1).isClaimed());
    EXPECT_FALSE(at(0, 1).isClaimed()) << "a cancelled revive no longer holds the medic's cell";
}

TEST_F(StabilizeToolTest, WithoutAFallenSoldierInReachTheOrderCannotBeConfirmed) {
    ChooseStabilize& tool = openStabilize();
    EXPECT_TRUE(tool.allowedCells.empty());
    EXPECT_FALSE(tool.legalToConfirm());
    EXPECT_FALSE(battle().ConfirmCurrentTactic(false));
    EXPECT_FALSE(battle().allSoldiersAssigned());
}

}  // namespace
