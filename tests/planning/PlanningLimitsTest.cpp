/*
 * Plans orders for one soldier by pointer in a Killhouse battle that has already played two turns,
 * and checks where planning must stop. The path tests read the tool's waypoints after each tap or
 * drag and cover the turn's reach, doors, near misses and the split between planning and moving
 * the camera. The last test lays one order of each listed kind and follows the grid's claims: none
 * while planning, the end cell after ConfirmCurrentTactic, none of its own after cancel. Taps only
 * work on an open order, so a soldier is focused first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KillhouseFixture.h"
#include "PlanningFixture.h"
#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/equipment/Grenade.h"
#include "planning/ChooseThrowTwoGrenades.h"
#include "planning/ChooseThrownLocation.h"
#include "planning/ChooseWaypointPath.h"
#include "planning/PlanningPointer.h"

namespace {

// Soldier 1 plans from (4, 11) in the north-west room; the others have no order yet.
class PlanningLimitsTest : public KillhouseTest {
protected:
    // Plays the two entry turns from the orders text. The order-kind test calls it again for each
    // of its cases.
    void SetUp() override {
        KillhouseTest::SetUp();
        enterTheRoom();
    }

    // The tool belongs to the current order, so the reference holds only as long as that order
    // keeps it. A soldier who already has a plan may not get a new move, so use this on one
    // without.
    ChooseWaypointPath& planMove(int who = 1) {
        battle().FocusOnSoldier(soldier(who));
        auto* tool = dynamic_cast<ChooseWaypointPath*>(battle().currentTactic->choice.get());
        EXPECT_TRUE(tool) << "focusing an unplanned soldier starts his move";
        return *tool;
    }

    // Frag grenades in soldier 1's item slots.
    void give(int count) {
        // The first grenade goes in slot one and any later one in slot two, so a count of 2 fills
        // both.
        for (int i = 0; i < count; ++i) {
            auto* grenade = engine::Object::Create("Frag")->AddComponent<Grenade>();
            grenade->equipmentType = EquipmentPiece::EquipmentType::Consumable;
            grenade->consumableType = EquipmentPiece::ConsumableType::Grenade;
            grenade->outerEffectRadius = 3;
            (i == 0 ? soldier(1).gear.itemOne : soldier(1).gear.itemTwo) = grenade;
        }
    }
    // The order buttons close the open order before starting theirs.
    void choose(void (GameManager::*start)()) {
        // Needs an open order, so a soldier has to be focused before this is called.
        battle().currentTactic->cancel();
        (battle().*start)();
    }

    static std::vector<std::string> claimedCells() {
        std::vector<std::string> out;
        // Coordinates without a cell give null and are skipped. The scan order is fixed, so two
        // lists taken at different times can be compared directly.
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 17; ++z)
                if (GridCell* c = GridManager::gridManager->getCell(x, z); c && c->isClaimed())
                    out.push_back(c->ToString());
        return out;
    }
};

TEST_F(PlanningLimitsTest, ThePathEndsWhereTheTurnsTimeRunsOutAndALowerLimitCutsIt) {
    // Set before the tool opens, which takes its limit from it.
    soldier(1).place.maxPathDistance = 6;  // slowed: six cells a turn
    ChooseWaypointPath& tool = planMove();
    EXPECT_FLOAT_EQ(tool.pathLengthLimit, 6) << "a walk of the whole turn";
    // The first tap places the waypoint and leaves its facing open. The second, on the same cell,
    // closes the facing.
    tap(at(1, 9));
    tap(at(1, 9));
    ASSERT_EQ(waypointCells(tool), (Cells{{4, 11}, {1, 9}}));
    // The straight line from (4, 11) to (1, 9) is already about 3.6, so at most about 2.4 of the 6
    // is left: too little for the three cells to (1, 12).
    const float spent = tool.waypointPath->pathLength();
    ASSERT_FALSE(tool.allowedCells.empty());
    // A walk is never shorter than the straight line, so no offered cell may lie farther off than
    // what is left. The small extra allows for float rounding.
    for (GridCell* c : tool.allowedCells)
        EXPECT_LE(engine::Vector3::Distance(c->position(), at(1, 9).position()), 6 - spent + 1e-4f)
            << c->ToString();
    tap(at(1, 12));  // three cells on: more than the turn has left
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {1, 9}}));
    tap(at(1, 10));  // one cell on: within it
    tap(at(1, 10));
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {1, 9}, {1, 10}}));
    EXPECT_LE(tool.waypointPath->pathLength(), tool.pathLengthLimit);

    // Slowed further, the plan loses the waypoints past his reach and the history that would bring them back.
    soldier(1).place.maxPathDistance = spent + 0.5f;
    // Half a unit past (1, 9) keeps that waypoint but not (1, 10), which needs a whole one. The
    // undo history has to go too, or an undo could restore a path over the limit.
    tool.updatePathLengthLimit();
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {1, 9}}));
    EXPECT_TRUE(tool.undoManager->empty());
    // Only the end of the shortened path is claimed; the cut waypoint must leave no claim behind.
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(at(1, 9).isClaimed());
    EXPECT_FALSE(at(1, 10).isClaimed());
}

TEST_F(PlanningLimitsTest, APathLeadsThroughAnOpenAndAShutDoorIntoTheNextRooms) {
    ChooseWaypointPath& tool = planMove();
    EXPECT_EQ(at(4, 8).MyRoom(), at(4, 9).MyRoom()) << "a doorway belongs to the first room listing it";
    tap(at(4, 6));  // through the open door into the corridor
    tap(at(4, 6));
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {4, 6}}));
    // Back to the bare start, so the next route is planned from (4, 11) and not from the corridor.
    tool.undoLastAction();
    tap(at(9, 10));  // through the shut door into the east room
    tap(at(9, 10));
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {9, 10}}));
}

TEST_F(PlanningLimitsTest, AMissedTapSnapsToAnAllowedCellUnderOneAndAHalfUnitsAndFartherIsRefused) {
    soldier(1).place.maxPathDistance = 2;  // slowed: the allowed cells lie within two cells of (4, 11)
    ChooseWaypointPath& tool = planMove();
    const engine::Vector3 from = at(4, 11).position();
    tap(screenOf(from + engine::Vector3{0, 0, -3.55f}));  // 1.55 from (4, 9), the nearest allowed cell
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}}));
    // A refused tap must not open a facing either, or the next tap would be taken as its answer.
    EXPECT_FALSE(tool.rotatingCharacter);
    tap(screenOf(from + engine::Vector3{0, 0, -3.4f}));  // 1.4 from it, on the door's cell, not offered
    // One tap is enough for the waypoint to show, as the facing is still being chosen.
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {4, 9}}));
}

TEST_F(PlanningLimitsTest, AShortDragPansTheCameraAndLeavesThePlanAlone) {
    ChooseWaypointPath& tool = planMove();
    const engine::Vector2 start = screenOf(at(4, 9));
    engine::Input::Inject({engine::InputEvent::Type::PointerDown, start});
    // A single frame, so the finger starts to move before the press has lasted long enough to
    // count as held.
    RunFrames(1);
    for (float dx : {30.0f, 60.0f, 90.0f}) {
        engine::Input::Inject({engine::InputEvent::Type::PointerMove, start + engine::Vector2{dx, 0}});
        RunFrames(4);
        EXPECT_FALSE(PlanningPointer::claimed()) << "the camera may follow the finger";
    }
    engine::Input::Inject({engine::InputEvent::Type::PointerUp, start + engine::Vector2{90, 0}});
    RunFrames(3);
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}})) << "neither the press nor the release placed a waypoint";
    EXPECT_FALSE(tool.rotatingCharacter);

    // The same path held still first is the plan's: the waypoint follows the finger.
    hold(at(4, 9));
    EXPECT_TRUE(PlanningPointer::claimed());
    // The waypoint from the hold at (4, 9) is moved, not added to, so the path ends with two
    // entries and not three.
    dragTo(at(5, 9));
    release();
    EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}, {5, 9}}));
}

// Every order kind soldier 1 can be given in the room, laid by the pointer: confirming claims the cell he
// ends the turn on, and cancelling the confirmed order gives it back; the path and two-grenade tools also
// take their last step back before the confirm.
TEST_F(PlanningLimitsTest, EveryOrderKindClaimsItsCellWhenConfirmedAndGivesItBackWhenCancelled) {
    using Start = void (GameManager::*)();
    // lay leaves an order ready to confirm, claimed is the cell he should end the turn on, and
    // undo tells which tool's undo step to try before confirming.
    struct Case {
        const char* name;
        std::function<void()> lay;
        std::pair<int, int> claimed;
        enum { NoUndo, PathUndo, ThrowUndo } undo;
    };
    auto path = [this](Start start, bool tapClosesFacing) {
        // Captured by copy, because the returned function runs long after path has returned.
        return [this, start, tapClosesFacing] {
            // Focusing has already started the plain move, so only the other kinds close it and
            // start their own.
            if (start != &GameManager::startChoosingForMoveIndividual) choose(start);
            tap(at(4, 9));
            if (tapClosesFacing)
                tap(at(4, 9));
            else
                turnToward(at(4, 8));
        };
    };
    auto grenades = [this](bool two) {
        return [this, two] {
            // The grenades have to be in the slots before the order that throws them starts.
            give(2);
            battle().currentTactic->cancel();  // the item selection closes the open order first
            if (two)
                battle().startChoosingForCatch(false);
            else
                battle().startChoosingForUseGrenade(false);
            RunFrames(1);
            tap(at(4, 6));
            // The two-grenade order is not complete with one target, so it needs this second tap.
            if (two) tap(at(3, 6));
        };
    };
    const std::vector<Case> cases = {
        {"move", path(&GameManager::startChoosingForMoveIndividual, true), {4, 9}, Case::PathUndo},
        {"morale boost", path(&GameManager::startChoosingForMoveMoraleBoost, true), {4, 9}, Case::PathUndo},
        {"half speed", path(&GameManager::startChoosingForMoveHalfSpeed, true), {4, 9}, Case::PathUndo},
        {"first shot", path(&GameManager::startChoosingForFirstShot, true), {4, 9}, Case::PathUndo},
        {"draw fire", path(&GameManager::startChoosingForDrawFire, true), {4, 9}, Case::PathUndo},
        {"sprint", path(&GameManager::startChoosingForSprint, false), {4, 9}, Case::PathUndo},
        {"ghost", path(&GameManager::startChoosingForGhostMove, false), {4, 9}, Case::PathUndo},
        {"hold",
         [this] {
             // No waypoint is placed, only a facing, so the claimed cell is the one he stands on,
             // (4, 11). The same goes for suppress.
             battle().startChoosingForHoldPosition();
             turnToward(at(5, 11));
         },
         {4, 11},
         Case::NoUndo},
        {"suppress",
         [this] {
             battle().startChoosingForSuppressingFire();
             turnToward(at(5, 11));
         },
         {4, 11},
         Case::NoUndo},
        {"grenade", grenades(false), {4, 11}, Case::NoUndo},
        {"two grenades", grenades(true), {4, 11}, Case::ThrowUndo},
        {"wedge",
         [this] {
             choose(&GameManager::startChoosingForWedgeDoor);
             tap(at(7, 10));
         },
         {7, 10},
         Case::NoUndo},
        {"energy drink",
         [] {
             auto* drink = engine::Object::Create("Energy drink")->AddComponent<EquipmentPiece>();
             drink->equipmentType = EquipmentPiece::EquipmentType::Consumable;
             drink->consumableType = EquipmentPiece::ConsumableType::EnergyDrink;
             soldier(1).gear.itemOne = drink;
             // Slot, selected item and tactic variation are all set before the order starts. No
             // tap follows: the order has to be legal to confirm as it opens.
             soldier(1).setSelectedItem(drink);
             battle().currentTactic->cancel();
             soldier(1).orders.tacticVariation = Character::TacticVariation::UseConsumable;
             battle().startChoosingForUseItem();
             RunFrames(1);
         },
         {4, 11},
         Case::NoUndo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // the same room afresh
        battle().FocusOnSoldier(soldier(1));
        const std::vector<std::string> before = claimedCells();  // the plans confirmed so far
        // Looked up after SetUp, so it is a cell of the grid this case plays on.
        GridCell& end = at(c.claimed.first, c.claimed.second);
        c.lay();
        Tactic* order = battle().currentTactic.get();
        ASSERT_TRUE(order && order->legalToConfirm());
        if (c.undo == Case::PathUndo) {
            auto& tool = dynamic_cast<ChooseWaypointPath&>(*order->choice);
            tool.undoLastAction();
            EXPECT_EQ(waypointCells(tool), (Cells{{4, 11}})) << "the waypoint and its facing go in one step";
            // For kinds other than the plain move, laying again cancels the order and starts a new
            // one, so the pointer has to be read again afterwards.
            c.lay();
            order = battle().currentTactic.get();
        } else if (c.undo == Case::ThrowUndo) {
            auto& tool = dynamic_cast<ChooseThrowTwoGrenades&>(*order->choice);
            // Takes back the second throw only. The first, at (4, 6), stays, so a single tap at
            // (3, 6) completes the order again.
            tool.undo();
            EXPECT_FALSE(order->legalToConfirm()) << "the second throw was taken back";
            tap(at(3, 6));
        }
        EXPECT_EQ(claimedCells(), before) << "nothing is claimed before the confirm";
        ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
        EXPECT_TRUE(end.isClaimed());
        EXPECT_TRUE(soldier(1).orders.myAI) << "the confirm built his controller";
        // An empty list means the grid found nothing inconsistent after the claim.
        EXPECT_EQ(GridManager::gridManager->Validate(), std::vector<std::string>{});
        // Cancelled through the pointer taken before the confirm, so the order object has to live
        // on after it is confirmed.
        order->cancel();
        // The whole list is compared, so the cancel must free his end cell without touching any
        // other claim.
        EXPECT_EQ(claimedCells(), before);
    }
}

}  // namespace
