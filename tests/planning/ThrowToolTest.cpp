/*
 * Checks the grenade throw from aiming to the confirmed order. While the tool is open, a door
 * beside the thrower is held open so that cells behind it can be aimed at; confirming or
 * cancelling has to put it back. Most tests build a level, open the tool through the fixture, tap
 * or drag to a cell, then read the order's target, door, lean cell and angle. The later ones cover
 * leaning round a wall, a confirm without a target and the choice between two carried grenades.
 */
#include <gtest/gtest.h>

#include "ThrowFixture.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "ai/orders/UseGrenade.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/ResetRegistry.h"
#include "mission/BattleView.h"
#include "planning/ChooseThrownLocation.h"

namespace {

using State = GridCell::doorState;

using ThrowToolTest = ThrowTest;

TEST_F(ThrowToolTest, TheDoorBesideTheThrowerStandsOpenWhilePlanningAndIsTheDoorToOpenOnConfirm) {
    level('D');
    ChooseThrownLocation& tool = openGrenade();
    EXPECT_EQ(at(3, 2).myDoorState, State::Open);
    EXPECT_TRUE(ChooseThrownLocation::contains(tool.allowedCells, &at(6, 2))) << "aimed through the door";
    // From (2, 2) the cell (13, 2) is 11 away and out of range, while (6, 2) is only 4 away.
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
    EXPECT_TRUE(dynamic_cast<ThrowGrenadeAI*>(thrower_->orders.myAI.get()));
    // The models belong to planning only, so the confirm removes them together with the cell
    // markers.
    EXPECT_FALSE(tool.grenadeModel.exists);
    EXPECT_TRUE(tool.allowedMoveIndicators.empty());

    // A cancel after the confirm changes no door and gives the thrower's cell back.
    tool.choiceCanceled();
    EXPECT_EQ(at(3, 2).myDoorState, State::Closed);
    EXPECT_FALSE(at(2, 2).isClaimed());
}

TEST_F(ThrowToolTest, HeldDoorsComeBackAsTheyWereButALockComesBackClosed) {
    // One door code for level(), the state expected afterwards, and whether the plan is confirmed
    // or cancelled. A confirmed 'D' is missing here because the test above covers it.
    struct Case {
        char code;
        State afterwards;
        bool confirm;
    };
    for (Case c :
         {Case{'D', State::Closed, false}, Case{'W', State::Wedged, false}, Case{'L', State::Closed, false},
          Case{'W', State::Wedged, true}, Case{'L', State::Closed, true}}) {
        // Names the case in any failure message, for example "W confirmed".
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
        // The mark must be down in every case, also for a wedged door, whose wedge is back in
        // myDoorState by now.
        EXPECT_FALSE(at(3, 2).wasWedged);
        // Each pass builds a whole new level, so the order, the registered globals and the
        // soldiers of this one are dropped first. The view is registered again after the reset so
        // that the next pass has one.
        battle().currentTactic.reset();
        engine::ResetRegistry::ResetAll();
        ScreenBattleView::Register();
        soldiers_.clear();
    }
}

TEST_F(ThrowToolTest, CellsBehindWallsAreRefusedAndAMissedTapSnapsOnlyWithinOneAndAHalfUnits) {
    level('#');
    ChooseThrownLocation& tool = openGrenade();
    EXPECT_FALSE(ChooseThrownLocation::contains(tool.allowedCells, &at(6, 2))) << "a wall is no door";
    // The cells on the thrower's side end at x = 2, four units from this tap and too far to snap
    // to.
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
    // The target follows the finger before any release, and a second press is not needed.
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
    // The confirm had shut the door, so the new plan has to open it again for aiming.
    EXPECT_EQ(at(3, 2).myDoorState, State::Open);
}

}  // namespace

namespace {

// The thrower stands south of a wall's end: a cell behind it is reached only by leaning out to the north.
TEST_F(ThrowToolTest, ATargetSeenOnlyByLeaningIsThrownFromTheLeanCellHeldToTheQuadrant) {
    planningGrid({"........", "........", "........", "...#....", "...#...."});
    // Placed by hand, since level() would build the wall with the door. openGrenade() needs
    // thrower_ to be set.
    thrower_ = &walker(at(2, 1), 4, 90);
    ChooseThrownLocation& tool = openGrenade();
    ASSERT_TRUE(ChooseThrownLocation::contains(tool.allowedCells, &at(5, 1)));
    // The thrower's own view is checked with the same range of 10, so it is the wall and not the
    // distance that hides the target.
    EXPECT_FALSE(
        ChooseThrownLocation::contains(ChooseThrownLocation::visibleFromOwnCell(at(2, 1), 10), &at(5, 1)));
    tap(at(5, 1));
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_EQ(order_->cellToLeanTo, &at(2, 2)) << "the first diagonal (45) leans north";
    // From the lean cell (2, 2) to (5, 1) the bearing is about 108 degrees. The quadrant around 45
    // runs from 0 to 90, so the angle stops at 90.
    EXPECT_FLOAT_EQ(order_->angleToThrow, 90) << "held to the quadrant's far bound";
    EXPECT_EQ(order_->doorNeedToOpen, nullptr);
}

}  // namespace

namespace {

// The action phase's start confirms the open order without asking its tool: a throw with no target is
// refused, and the held door is shut for the turn all the same.
TEST_F(ThrowToolTest, AnUnaskedConfirmWithoutATargetBuildsNothingAndShutsTheHeldDoor) {
    level('W');
    ChooseThrownLocation& tool = openGrenade();
    ASSERT_EQ(at(3, 2).myDoorState, State::Open);
    // Goes straight to the order, where ConfirmCurrentTactic would have refused.
    order_->confirm(true);
    EXPECT_FALSE(tool.choiceMade);
    EXPECT_FALSE(thrower_->orders.myAI);
    EXPECT_FALSE(at(2, 2).isClaimed());
    // A wedged door has to come back wedged and not merely closed, even though no throw was
    // planned.
    EXPECT_EQ(at(3, 2).myDoorState, State::Wedged);
}

}  // namespace

namespace {

// A HUD whose order menu holds one item choice for the soldier being planned.
struct ItemChoiceView : BattleView {
    explicit ItemChoiceView(int choice) : choice(choice) {}
    int soldierCurrInv(const Character&) const override { return choice; }
    int choice;
};

// The blast ring's grenade is the menu's item choice; with no HUD it is the slot the soldier's own
// currItemSlot selects, so a battle shown and one not shown size it alike.
TEST_F(ThrowToolTest, TheChosenGrenadeFollowsTheMenusItemChoiceOrWithoutAHudTheSoldiersSlot) {
    level('W');
    auto* flash = make<Grenade>("Flash");
    flash->behavior = Grenade::GrenadeBehavior::Flashbang;
    auto* frag = dynamic_cast<Grenade*>(thrower_->gear.itemOne.get());
    auto* medpack = make<EquipmentPiece>("Medpack");
    // Differs from -1, which the table uses as a real answer of the HUD.
    constexpr int kNoHud = -2;
    // Without a HUD, slots 0 and 1 mean item one and slot 2 means item two. With a HUD its choice
    // wins: slot 2 with choice 0 gives the frag, and slot 0 with choice 1 gives the flash. When
    // item one is the medpack, which is no grenade, the flash in item two is taken instead.
    const struct {
        EquipmentPiece* one;
        int slot;
        int hudChoice;
        Grenade* expected;
    } cases[] = {
        {frag, 0, kNoHud, frag}, {frag, 1, kNoHud, frag}, {frag, 2, kNoHud, flash},    {frag, 2, 0, frag},
        {frag, 0, 1, flash},     {frag, 0, -1, frag},     {medpack, 0, kNoHud, flash}, {medpack, 0, 0, flash},
    };
    thrower_->gear.itemTwo = flash;
    for (const auto& c : cases) {
        thrower_->gear.itemOne = c.one;
        thrower_->gear.currItemSlot = c.slot;
        if (c.hudChoice == kNoHud)
            BattleView::Install(nullptr);
        else
            BattleView::Install(std::make_unique<ItemChoiceView>(c.hudChoice));
        EXPECT_EQ(ChooseThrownLocation::chosenGrenade(*thrower_), c.expected)
            << "slot " << c.slot << ", HUD choice " << c.hudChoice;
    }
    // Takes the last case's view away again, so that it does not stay installed after the test.
    BattleView::Install(nullptr);
}

}  // namespace
