/*
 * Checks how an order to shoot an enemy picks its target, and how that target passes from the tool
 * to the order and on to the soldier's AI. Enemies are placed before the tool opens, since the
 * preselection is read after its first frame. Picks go through taps and held presses; confirming
 * claims the shooter's cell, and a later cancel frees it. The last test plans twice for the same
 * soldier to see what the second order takes over from the first.
 */
#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/controllers/SurpriseAI.h"
#include "ai/orders/SurpriseTactic.h"
#include "planning/ChooseSurprise.h"

namespace {

class SurpriseToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"..........", "..........", ".........."});
        shooter_ = &walker(at(0, 1), 4, 90);
    }

    ChooseSurprise& openSurprise() {
        battle().FocusOnSoldier(*shooter_);
        battle().startChoosingForSurprise();  // closes the open move order itself
        order_ = dynamic_cast<SurpriseTactic*>(battle().currentTactic.get());
        EXPECT_TRUE(order_ && order_->cs);
        RunFrames(1);
        return *order_->cs;
    }

    PlayerCharacter* shooter_ = nullptr;
    SurpriseTactic* order_ = nullptr;
};

TEST_F(SurpriseToolTest, TheFirstLivingVisibleEnemyIsTakenAndATapOnAnotherPicksHim) {
    // The dead and the hidden enemy are created before the two valid ones, so a pick that skipped
    // either check would land on the wrong man.
    EnemyCharacter& dead = enemy(at(5, 0));
    dead.life.myCondition = Character::condition::dead;
    EnemyCharacter& hidden = enemy(at(5, 2));
    hidden.look.isHidden = true;
    EnemyCharacter& first = enemy(at(7, 1));
    EnemyCharacter& other = enemy(at(8, 2));
    ChooseSurprise& tool = openSurprise();
    EXPECT_EQ(tool.targetCharacter.get(), &first);
    EXPECT_TRUE(tool.targetIconShown);
    EXPECT_FLOAT_EQ(tool.targetIconPosition.y, 1);
    EXPECT_EQ(shooter_->orders.tacticVariation, Character::TacticVariation::Surprise);

    tap(at(5, 2));  // the cell's first occupant is hidden: nobody
    EXPECT_EQ(tool.targetCharacter.get(), &first);
    tap(at(8, 2));
    EXPECT_EQ(tool.targetCharacter.get(), &other);
    // The target is checked before the release, so the press alone has to change it.
    hold(at(7, 1));  // a held press picks too
    EXPECT_EQ(tool.targetCharacter.get(), &first);
    release();
}

TEST_F(SurpriseToolTest, WithNoVisibleEnemyThereIsNoTargetAndNoConfirm) {
    enemy(at(5, 0)).look.isHidden = true;
    ChooseSurprise& tool = openSurprise();
    EXPECT_EQ(tool.targetCharacter.get(), nullptr);
    // With no target the confirm is refused as a whole, so the shooter's cell must stay unclaimed
    // too.
    EXPECT_FALSE(battle().ConfirmCurrentTactic(false));
    EXPECT_FALSE(at(0, 1).isClaimed());
}

TEST_F(SurpriseToolTest, ConfirmClaimsTheShootersCellAndACancelAfterItGivesTheCellBack) {
    EnemyCharacter& target = enemy(at(7, 1));
    ChooseSurprise& tool = openSurprise();
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(at(0, 1).isClaimed());
    EXPECT_EQ(order_->targetCharacter.get(), &target);
    auto* shot = dynamic_cast<SurpriseAI*>(shooter_->orders.myAI.get());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->target.get(), &target);
    EXPECT_FALSE(tool.targetIconShown);

    tool.choiceCanceled();
    EXPECT_FALSE(at(0, 1).isClaimed());
}

TEST_F(SurpriseToolTest, ReplanningKeepsTheOldTargetEvenWhenHeIsNoLongerVisible) {
    EnemyCharacter& first = enemy(at(7, 1));
    // A visible rival: a fresh pick would pass over the hidden first enemy and take this one, so
    // the old target can only come from the earlier plan.
    enemy(at(8, 1));
    openSurprise();
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    first.look.isHidden = true;
    // Emptying the battle's current order makes the next start build a new one. The test compares
    // it with order_, which still holds the first order's address.
    battle().currentTactic.reset();
    battle().startChoosingForSurprise();
    auto* again = dynamic_cast<SurpriseTactic*>(battle().currentTactic.get());
    ASSERT_TRUE(again && again->cs && again != order_);
    EXPECT_EQ(again->cs->targetCharacter.get(), &first);
    EXPECT_TRUE(again->cs->targetIconShown);
    EXPECT_FALSE(at(0, 1).isClaimed()) << "the old confirm's claim went with the old plan";
}

}  // namespace
