/*
 * Checks two attacks carried out by controllers, the surprise shot and the sniper strike. The
 * shooter stands at (1, 1) and the target at (6, 1), due east, so the heading to him is 90. Orders
 * build the controller on confirm, but its effects begin with the turn: the surprise shot waits
 * out an acquire time first, while the sniper strikes at once. The target's health is chosen so
 * that he either survives to show the damage or is sure to die.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ActionFixture.h"
#include "ai/controllers/SniperTargetAI.h"
#include "ai/controllers/SurpriseAI.h"
#include "ai/orders/SurpriseTactic.h"
#include "ai/orders/UseItem.h"
#include "mission/RecEventSurpriseShotParticles.h"

namespace {

class StrikeControllersTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        setGrid({"........", ".1....5.", "........"});
    }
};

TEST_F(StrikeControllersTest, TheSurpriseShotFiresOnceTurnedOntoTheTargetUntilHeIsDead) {
    PlayerCharacter& s = fighter('1', CharacterInfo::EnumeratedSpec::Intelligence, 30);
    s.isFinalTacticAvailable = true;
    s.sight.directionOfView = 0;  // the target lies 90 degrees off
    arm(s, 40, 0.2f);
    EnemyCharacter& target = foe('5', 300);
    SurpriseTactic order(s);
    order.targetCharacter = &target;
    order.confirm(false);
    auto* ai = dynamic_cast<SurpriseAI*>(s.orders.myAI.get());
    ASSERT_NE(ai, nullptr);
    // The acquire time holds this placeholder until beginTurn replaces it with a value between
    // 0.05 and 0.7.
    EXPECT_EQ(ai->acquireTime, 10.f) << "until the turn begins";

    beginTurn();
    EXPECT_FALSE(s.isFinalTacticAvailable);
    EXPECT_TRUE(s.body.rotateOverride);
    EXPECT_GE(ai->acquireTime, 0.05f);
    EXPECT_LE(ai->acquireTime, 0.7f);
    // The target starts with 300, so any loss of health marks the first hit.
    const bool firstShot = runUntil([&] { return target.life.health < 300; });
    ASSERT_TRUE(firstShot);
    // No shot before the acquire time has passed, and the soldier then faces the target exactly.
    EXPECT_GE(float(ticks()) / 30.f + 1e-4f, ai->acquireTime);
    // A second has 30 ticks, and together the two limits allow the shot at most one tick of delay.
    // With an acquire time of 0.51 the hit has to come at tick 16 or 17.
    EXPECT_LT(float(ticks() - 1) / 30.f, ai->acquireTime + 1.f / 30.f);
    EXPECT_FLOAT_EQ(s.sight.directionOfView, 90.f);
    EXPECT_FALSE(events<RecEventSurpriseShotParticles>().empty());

    ASSERT_TRUE(runUntil([&] { return target.isDead(); })) << "guaranteed hits kill him within the turn";
    // One more tick lets the controller notice the death and release the soldier.
    tick();
    EXPECT_FALSE(ai->takingAction);
    EXPECT_TRUE(ai->ableToShoot);
    EXPECT_FALSE(s.body.rotateOverride);
}

TEST_F(StrikeControllersTest, TheSniperStrikesAtTheTurnsStartFromTheSecondSlotFirst) {
    PlayerCharacter& s = fighter('1');
    // With 1000 health he survives the strike, so the damage can be measured; it has to lie
    // between 250 and 350.
    EnemyCharacter& target = foe('5', 1000);
    auto* one = make<EquipmentPiece>("Sniper1");
    auto* two = make<EquipmentPiece>("Sniper2");
    one->consumableType = two->consumableType = EquipmentPiece::ConsumableType::Sniper;
    s.gear.itemOne = one;
    s.gear.itemTwo = two;
    UseItem order(s);
    order.targetCharacters = {&target};
    order.confirm(false);
    ASSERT_NE(dynamic_cast<SniperTargetAI*>(s.orders.myAI.get()), nullptr);

    beginTurn();
    EXPECT_GE(1000 - target.life.health, 250);
    EXPECT_LE(1000 - target.life.health, 350);
    EXPECT_EQ(s.gear.itemTwo.get(), nullptr);
    // Only the used item moves to its backup slot. The one in the first slot stays, so one strike
    // costs one item.
    EXPECT_EQ(s.gear.backupTwo.get(), two);
    EXPECT_EQ(s.gear.itemOne.get(), one);
    runTicks(150);
    // Though the strike is over at the start, the controller keeps its action open and the
    // soldier's weapon silent through these 150 ticks.
    EXPECT_FALSE(s.orders.myAI->ableToShoot) << "the caller holds his fire all turn";
    EXPECT_TRUE(s.orders.myAI->takingAction);
}

TEST_F(StrikeControllersTest, ASniperKillCountsForTheSoldier) {
    PlayerCharacter& s = fighter('1');
    // The strike does at least 250 damage, so 200 health makes the kill certain whatever the
    // damage is.
    EnemyCharacter& target = foe('5', 200);
    auto* item = make<EquipmentPiece>("Sniper");
    item->consumableType = EquipmentPiece::ConsumableType::Sniper;
    s.gear.itemOne = item;
    // The controller is assigned directly, without an order. With the second slot empty, the item
    // in the first one is used.
    s.assignController(std::make_unique<SniperTargetAI>(s, &target));
    beginTurn();
    EXPECT_TRUE(target.isDead());
    EXPECT_EQ(s.life.numKills, 1);
    EXPECT_EQ(s.gear.backupOne.get(), item);
}

}  // namespace
