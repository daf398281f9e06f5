/*
 * Follows a medic from the order to stabilise a mate, along the route to a cell beside him, to the
 * revival. The moment of revival depends on the mate's state: one who is down is revived when the
 * turn ends, a dead one as soon as the medic arrives. The item the medic carries sets the health
 * restored and is used up only if a revival takes place. Each test puts the mate into his state,
 * gives the order and then runs the turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OrderFixture.h"
#include "ai/controllers/MoveNextToCellAI.h"
#include "ai/orders/TacticHelper.h"
#include "ai/orders/UseStabilize.h"
#include "combat/equipment/EquipmentPiece.h"
#include "mission/RecEventRevive.h"

namespace {

class StabilizeTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        grid({"........", "1...2...", "........"});
        grid_->addRoom({{0, 0, 7, 2}});
        medic_ = &walker(at('1'));
        fallen_ = &walker(at('2'));
    }

    // The target has to be set before confirm, which builds the route and the controller from it.
    // The medic owns the order, and the reference returned is to the controller he holds.
    MoveNextToCellAI& stabilize() {
        auto& o = static_cast<UseStabilize&>(medic_->adoptOrder(std::make_unique<UseStabilize>(*medic_)));
        o.targetCharacter = fallen_;
        o.confirm(false);
        auto* ai = dynamic_cast<MoveNextToCellAI*>(medic_->orders.myAI.get());
        EXPECT_NE(ai, nullptr);
        return *ai;
    }

    void giveItem(EquipmentPiece::ConsumableType kind) {
        auto* item = make<EquipmentPiece>("Medpack");
        item->consumableType = kind;
        medic_->gear.itemOne = item;
    }

    PlayerCharacter* medic_ = nullptr;
    PlayerCharacter* fallen_ = nullptr;
};

// The medic starts at (0, 1) and the mate lies at (4, 1), so (3, 1) is the first free cell beside
// him on the way. Sixty ticks are enough to get there, but the revival waits for the end of the
// turn.
TEST_F(StabilizeTest, TheMedicReachesADownMateAndRevivesHimWhenTheTurnEnds) {
    fallen_->setDbno();
    EXPECT_TRUE(TacticHelper::isStabilizeAvailable(*medic_));
    MoveNextToCellAI& ai = stabilize();
    EXPECT_EQ(medic_->orders.tacticVariation, Character::TacticVariation::Stabilize);
    EXPECT_EQ(ai.pathToFollow->lastCell(), &at(3, 1)) << "the nearest free cell beside him";

    beginTurn();
    for (int t = 0; t < 60; ++t) {
        tick();
        EXPECT_FALSE(ai.ableToShoot) << "a medic below level 26 holds his fire on his way";
    }
    EXPECT_EQ(medic_->MyGridCell(), &at(3, 1));
    EXPECT_TRUE(ai.takingAction) << "a down mate still lies on his cell: the medic stays beside him";
    EXPECT_TRUE(recorded<RecEventRevive>().empty());

    finishTurn();
    EXPECT_TRUE(fallen_->isAlive());
    // One eighth of 100, rounded half to even.
    EXPECT_EQ(fallen_->life.health, 12);
    ASSERT_EQ(recorded<RecEventRevive>().size(), 1u);
    EXPECT_EQ(recorded<RecEventRevive>()[0]->startFrame, kTurnTicks);
    EXPECT_EQ(medic_->specialActionsPerformed, 1);
}

TEST_F(StabilizeTest, ADeadMateIsRevivedOnArrivalWithALargeMedpacksHalf) {
    // With this mode off, the damage kills the mate outright instead of leaving him down. It has
    // to be set before the damage is dealt.
    GameManager::dbnoMode = false;
    fallen_->takeDamage(1000, Character::damageType::bullet, {}, nullptr);
    ASSERT_TRUE(fallen_->isDead());
    giveItem(EquipmentPiece::ConsumableType::LargeMedpack);
    stabilize();

    beginTurn();
    const int done = tickUntilDone(*medic_);
    ASSERT_GT(done, 0) << "a dead mate has left his cell: the medic's action ends on arrival";
    EXPECT_TRUE(fallen_->isAlive());
    EXPECT_EQ(fallen_->life.health, 50);
    EXPECT_EQ(fallen_->MyGridCell(), &at('2'));
    EXPECT_FALSE(medic_->gear.itemOne) << "the medpack is used up";
    // A used item is not dropped but moves from its slot to the matching backup slot.
    EXPECT_TRUE(medic_->gear.backupOne);
    finishTurn();
}

// The medic stands west of the mate and faces 0, so he has to turn to 90 without taking a step.
TEST_F(StabilizeTest, AMedicAlreadyBesideTheTargetTurnsAndRevivesOnTheSpot) {
    medic_->placeOnCell(at(3, 1));
    medic_->sight.directionOfView = 0;
    fallen_->setDbno();
    MoveNextToCellAI& ai = stabilize();
    ASSERT_EQ(ai.pathToFollow->Length(), 1);
    EXPECT_FALSE(std::isinf(ai.curvedPathMoveSpeed)) << "a route of one cell has no length to divide by";
    // With one cell on the route the distance is 0, and so is the speed; a division would
    // otherwise give an infinite or undefined value.
    EXPECT_EQ(ai.curvedPathMoveSpeed, 0.0f);

    beginTurn();
    EXPECT_GT(tickUntilDone(*medic_), 0);
    EXPECT_LT(facingGap(medic_->sight.directionOfView, 90), 1.0f) << "he faces the fallen mate";
    EXPECT_TRUE(fallen_->isAlive());
    finishTurn();
}

TEST_F(StabilizeTest, AMateBackOnHisFeetIsNotHealedAndKeepsTheMedpackUnused) {
    fallen_->setDbno();
    giveItem(EquipmentPiece::ConsumableType::Medpack);
    stabilize();
    // The mate recovers after the order is confirmed but before the turn starts. The state at the
    // time of revival counts, so he keeps his 40 and the medpack stays in its slot.
    fallen_->healDamage(40);
    beginTurn();
    finishTurn();
    EXPECT_EQ(fallen_->life.health, 40);
    EXPECT_TRUE(medic_->gear.itemOne);
    EXPECT_TRUE(recorded<RecEventRevive>().empty());
}

// The mate is dead, not down, so the revival happens on arrival and leaves part of the turn in
// which the medic could fire. Level 25 is the last level that keeps holding fire, 26 the first
// that does not.
TEST_F(StabilizeTest, FromLevel26TheMedicFiresOnceHisRevivalIsDone) {
    for (int level : {25, 26}) {
        SCOPED_TRACE(level);
        // The soldiers of the previous round go first, then their squad. SetUp then points medic_
        // and fallen_ at new soldiers, so all pointers and references are fetched again in each
        // round.
        soldiers_.clear();
        squad_.reset();
        SetUp();
        medic_->record.myInfo->level = level;
        GameManager::dbnoMode = false;
        fallen_->takeDamage(1000, Character::damageType::bullet, {}, nullptr);
        MoveNextToCellAI& ai = stabilize();
        beginTurn();
        tick();
        EXPECT_FALSE(ai.ableToShoot) << "on his way he holds his fire";
        ASSERT_GT(tickUntilDone(*medic_), 0);
        EXPECT_EQ(ai.ableToShoot, level >= 26);
        finishTurn();
    }
}

}  // namespace
