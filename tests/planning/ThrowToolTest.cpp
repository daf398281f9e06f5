#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "ai/orders/UseGrenade.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/ResetRegistry.h"
#include "planning/ChooseThrownLocation.h"

namespace {

using State = GridCell::doorState;

// A wall at x = 3 with a door at (3, 2); the thrower stands beside the door at (2, 2).
class ThrowToolTest : public PlanningTest {
protected:
    void SetUp() override { PlanningTest::SetUp(); }

    void level(char door) {
        std::string middle = "...D..........";
        middle[3] = door;
        planningGrid({"...#..........", "...#..........", middle, "...#..........", "...#.........."});
        thrower_ = &walker(at(2, 2), 4, 90);
        auto* grenade = make<Grenade>("Frag");
        grenade->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        grenade->consumableType = EquipmentPiece::ConsumableType::Grenade;
        grenade->outerEffectRadius = 3;
        thrower_->itemOne = grenade;
    }

    ChooseThrownLocation& openGrenade() {
        battle().FocusOnSoldier(*thrower_);
        battle().currentTactic->cancel();  // the item selection closes the open order first
        battle().startChoosingForUseGrenade(false);
        order_ = dynamic_cast<UseGrenade*>(battle().currentTactic.get());
        EXPECT_TRUE(order_ && order_->ctl);
        RunFrames(1);
        return *order_->ctl;
    }

    PlayerCharacter* thrower_ = nullptr;
    UseGrenade* order_ = nullptr;
};

TEST_F(ThrowToolTest, TheDoorBesideTheThrowerStandsOpenWhilePlanningAndIsTheDoorToOpenOnConfirm) {
    level('D');
    ChooseThrownLocation& tool = openGrenade();
    EXPECT_EQ(at(3, 2).myDoorState, State::Open);
    EXPECT_TRUE(ChooseThrownLocation::contains(tool.allowedCells, &at(6, 2))) << "aimed through the door";
    EXPECT_FALSE(ChooseThrownLocation::contains(tool.allowedCells, &at(13, 2))) << "beyond the range of 10";
    EXPECT_FALSE(tool.legalToConfirm());

    tap(at(6, 2));
    ASSERT_EQ(tool.cellToThrowTo, &at(6, 2));
    EXPECT_TRUE(tool.grenadeModel.shown);
    EXPECT_TRUE(tool.blastRing.shown);
    EXPECT_EQ(tool.blastRing.startSize, 6) << "twice the outer radius";

    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_EQ(order_->cellToThrowTo, &at(6, 2));
    EXPECT_EQ(order_->doorNeedToOpen, &at(3, 2));
    EXPECT_EQ(order_->cellToLeanTo, nullptr);
    EXPECT_FLOAT_EQ(order_->angleToThrow, 90) << "straight along +x";
    EXPECT_EQ(at(3, 2).myDoorState, State::Closed);
    EXPECT_TRUE(at(2, 2).isClaimed());
    EXPECT_TRUE(dynamic_cast<ThrowGrenadeAI*>(thrower_->myAI.get()));
    EXPECT_FALSE(tool.grenadeModel.exists);
    EXPECT_TRUE(tool.allowedMoveIndicators.empty());

    // A cancel after the confirm changes no door and gives the thrower's cell back.
    tool.choiceCanceled();
    EXPECT_EQ(at(3, 2).myDoorState, State::Closed);
    EXPECT_FALSE(at(2, 2).isClaimed());
}

TEST_F(ThrowToolTest, HeldDoorsComeBackAsTheyWereButALockComesBackClosed) {
    struct Case {
        char code;
        State afterwards;
        bool confirm;
    };
    for (Case c : {Case{'D', State::Closed, false}, Case{'W', State::Wedged, false}, Case{'L', State::Closed, false},
                   Case{'W', State::Wedged, true}, Case{'L', State::Closed, true}}) {
        SCOPED_TRACE(std::string(1, c.code) + (c.confirm ? " confirmed" : " cancelled"));
        level(c.code);
        ChooseThrownLocation& tool = openGrenade();
        EXPECT_EQ(at(3, 2).myDoorState, State::Open);
        tap(at(6, 2));
        if (c.confirm)
            ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
        else
            tool.choiceCanceled();
        EXPECT_EQ(at(3, 2).myDoorState, c.afterwards);
        EXPECT_FALSE(at(3, 2).wasWedged);
        battle().currentTactic.reset();
        engine::ResetRegistry::ResetAll();
        soldiers_.clear();
    }
}

TEST_F(ThrowToolTest, CellsBehindWallsAreRefusedAndAMissedTapSnapsOnlyWithinOneAndAHalfUnits) {
    level('#');
    ChooseThrownLocation& tool = openGrenade();
    EXPECT_FALSE(ChooseThrownLocation::contains(tool.allowedCells, &at(6, 2))) << "a wall is no door";
    tap(at(6, 2));
    EXPECT_EQ(tool.cellToThrowTo, nullptr);
    EXPECT_FALSE(battle().ConfirmCurrentTactic(false));

    // The wall cell itself is no target, but its neighbour on this side is a unit away.
    tap(at(3, 0));
    EXPECT_EQ(tool.cellToThrowTo, &at(2, 0));
}

TEST_F(ThrowToolTest, DraggingAHeldPressMovesTheGrenadeAndKeepsTheCameraStill) {
    level('D');
    ChooseThrownLocation& tool = openGrenade();
    hold(at(1, 0));
    EXPECT_EQ(tool.cellToThrowTo, &at(1, 0));
    EXPECT_TRUE(battle().gameCamera->movementClaimed);
    EXPECT_FALSE(tool.blastRing.shown) << "hidden while dragging";
    dragTo(at(0, 4));
    EXPECT_EQ(tool.cellToThrowTo, &at(0, 4));
    release();
    EXPECT_FALSE(battle().gameCamera->movementClaimed);
    EXPECT_TRUE(tool.blastRing.shown);
}

TEST_F(ThrowToolTest, ReplanningOffersTheOldTargetAgain) {
    level('D');
    ChooseThrownLocation& first = openGrenade();
    tap(at(6, 2));
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(first.choiceMade);
    battle().currentTactic.reset();
    battle().startChoosingForUseGrenade(false);
    auto* again = dynamic_cast<UseGrenade*>(battle().currentTactic.get());
    ASSERT_TRUE(again && again->ctl && again != order_);
    EXPECT_EQ(again->ctl->cellToThrowTo, &at(6, 2));
    EXPECT_TRUE(again->ctl->grenadeModel.shown);
    EXPECT_FALSE(at(2, 2).isClaimed()) << "the old order's claim is given back to the new plan";
    EXPECT_EQ(at(3, 2).myDoorState, State::Open);
}

}  // namespace
