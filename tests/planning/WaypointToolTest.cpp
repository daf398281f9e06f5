/*
 * Covers the waypoint tool from the first tap to the walk itself: adding, dragging, turning and
 * merging waypoints, undo, the hold and suppress modes, and what happens to claimed cells when
 * plans are confirmed, cut, copied or cancelled. Gestures go through the pointer, and results are
 * read from the tool's path and the grid. A tap that places a waypoint leaves its facing choice
 * open, so many tests tap the same cell twice, the second time to close that choice before the
 * next gesture.
 */
#include <gtest/gtest.h>
#include <functional>

#include "PlanningFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/MoveIndividual.h"
#include "engine/input/InputScript.h"
#include "engine/time/Time.h"
#include "grid/CharacterPlacementPath.h"
#include "planning/ChooseWaypointPath.h"
#include "planning/PlanningPointer.h"

namespace {

class WaypointToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"........", "........", "........", "........", "........"});
    }

    // A soldier at (1, 2) who walks `reach` cells a turn, focused with a move order open.
    MoveIndividual& plannedMove(float reach = 4) {
        // Faces 0, which is +z, so a later facing of 90 must come from the path or from a touch.
        PlayerCharacter& s = walker(at(1, 2), reach, 0);
        battle().FocusOnSoldier(s);
        auto* move = dynamic_cast<MoveIndividual*>(battle().currentTactic.get());
        EXPECT_TRUE(move && move->cwp) << "focusing starts a move order with its tool";
        return *move;
    }
};

TEST_F(WaypointToolTest, ATapAddsAWaypointWhoseFacingTheNextHeldTouchTurnsAndConfirmingWalksIt) {
    MoveIndividual& move = plannedMove();
    ChooseWaypointPath& tool = *move.cwp;
    EXPECT_EQ(move.choice.get(), &tool);
    EXPECT_EQ(tool.parentTactic.get(), &move);
    // The limit comes from the soldier's reach of 4. The tap on (4, 2) below uses 3 of it.
    EXPECT_FLOAT_EQ(tool.pathLengthLimit, 4);
    EXPECT_FALSE(tool.allowedMoveIndicators.empty());

    tap(at(4, 2));
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {4, 2}}));
    EXPECT_TRUE(tool.rotatingCharacter) << "the new waypoint's facing is being chosen";
    EXPECT_FALSE(tool.allowedViewIndicators.empty()) << "the view from it is previewed";

    turnToward(at(4, 4));  // up the screen is +z, facing 0
    EXPECT_FALSE(tool.rotatingCharacter);
    EXPECT_NEAR(tool.waypointPath->lastWaypoint()->placement->rot, 0, 1);
    EXPECT_TRUE(tool.allowedViewIndicators.empty());

    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(tool.choiceMade);
    ASSERT_EQ(move.paths.size(), 1u);
    EXPECT_EQ(move.paths[0]->lastCell(), &at(4, 2));
    EXPECT_TRUE(at(4, 2).isClaimed()) << "the end of a confirmed path is claimed";
    PlayerCharacter& s = *move.person();
    ASSERT_TRUE(dynamic_cast<MoveAlongCurvedPathAI*>(s.orders.myAI.get())) << "confirming built the mover";

    // Checked before executing, so that finding the list empty afterwards shows it was cleared.
    EXPECT_FALSE(tool.waypointPath->tickMarks.empty());
    move.execute();
    // Executed: the planning path is cleared, its legs and tick marks handed back.
    EXPECT_TRUE(tool.waypointPath->waypoints->empty());
    EXPECT_TRUE(tool.waypointPath->tickMarks.empty());
    beginTurn();
    EXPECT_GT(tickUntilDone(s), 0);
    EXPECT_EQ(s.MyGridCell(), &at(4, 2));
}

// A replayed script names cells, not pixels: its taps land where the tactical camera shows each cell (here
// after a pan), and a point the camera does not show is refused rather than tapped somewhere else.
TEST_F(WaypointToolTest, AScriptsCellTapLandsOnTheCellWhereverTheCameraLooks) {
    ChooseWaypointPath& tool = *plannedMove().cwp;
    // Panned before the script runs, so a tap aimed with the camera's earlier position would miss
    // the cell by a unit and a half.
    camera_->gameObject()->transform().setPosition(camera_->gameObject()->transform().position() +
                                                   engine::Vector3{1.5f, 0, 0});
    engine::InputScript::SetCellToScreen(&PlanningPointer::cellToScreen);
    // Script lines are keyed by absolute frame number, and frames have already run in the set-up,
    // so the script starts from the next one.
    const int next = engine::Time::frameCount() + 1;
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(
        std::to_string(next) + " tapcell 4 2\n" + std::to_string(next + 4) + " tapcell 400 2", 1.0f / 60,
        error);
    ASSERT_TRUE(script) << error;
    bool placed = true;
    // Seven frames take in both commands, the second being due at next + 4.
    for (int frame = next; frame <= next + 6; ++frame) {
        // The injection stands on the left of && so that it runs in each frame; the other way
        // round, the first refusal would stop all later input. Once false, placed stays false.
        placed = script->InjectFrame(frame) && placed;
        RunFrames(1);
    }
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {4, 2}}));
    EXPECT_FALSE(placed) << "the cell off the screen";
    EXPECT_FALSE(PlanningPointer::cellToScreen({400, 2}));
}

TEST_F(WaypointToolTest, TapsSnapToAnAllowedCellWithinOneAndAHalfUnitsAndFartherOnesAreRefused) {
    // From (1, 2) a reach of 3 ends exactly on (4, 2).
    ChooseWaypointPath& tool = *plannedMove(3).cwp;
    // (5, 2) is beyond the 3-cell reach; the point a unit past (4, 2) snaps back onto it.
    tap(screenOf(at(4, 2).position() + engine::Vector3{0.9f, 0, 0}));
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {4, 2}}));
    tap(at(4, 3));  // ends the facing choice
    EXPECT_FALSE(tool.rotatingCharacter);

    // From (4, 2) nothing is left of the reach: a tap far off adds nothing.
    tap(at(7, 0));
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {4, 2}}));
}

TEST_F(WaypointToolTest, HoldingOnAWaypointDragsItAndTheStartCannotBeDragged) {
    ChooseWaypointPath& tool = *plannedMove().cwp;
    tap(at(3, 2));
    tap(at(3, 2));  // closes the facing choice
    // The facing choice must be closed by now, or this press would turn the waypoint instead of
    // picking it up.
    hold(at(3, 2));
    dragTo(at(3, 3));
    dragTo(at(3, 4));
    // The waypoint itself moved: the path still has two entries, and the cell passed on the way,
    // (3, 3), left none.
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 4}}));
    release();
    EXPECT_TRUE(tool.rotatingCharacter) << "a drag ends in choosing the facing";
    tap(at(3, 3));

    hold(at(1, 2));
    dragTo(at(1, 3));
    release();
    EXPECT_EQ(waypointCells(tool).front(), (std::pair<int, int>{1, 2})) << "the start stays";
}

TEST_F(WaypointToolTest, UndoTakesBackOneWholeGestureAtATime) {
    ChooseWaypointPath& tool = *plannedMove(6).cwp;
    // An added and turned waypoint goes in one undo.
    tap(at(3, 2));
    turnToward(at(3, 4));
    // Placing and turning were two touches, yet a single undo removes the waypoint and leaves the
    // history empty.
    tool.undoLastAction();
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}}));
    EXPECT_TRUE(tool.undoManager->empty());

    // A dragged and turned waypoint returns to its cell and facing.
    tap(at(3, 2));
    turnToward(at(4, 2));
    // Read after the turn toward (4, 2), as this is the facing the undo of the drag has to
    // restore.
    const float facingBefore = tool.waypointPath->lastWaypoint()->placement->rot;
    hold(at(3, 2));
    dragTo(at(3, 3));
    release();
    turnToward(at(3, 4));
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 3}}));
    // Takes back the turn and the drag together, which leaves the earlier placing as the next
    // thing to undo.
    tool.undoLastAction();
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}}));
    EXPECT_FLOAT_EQ(tool.waypointPath->lastWaypoint()->placement->rot, facingBefore);
    tool.undoLastAction();
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}})) << "the gesture before it";

    // Two turns of the same waypoint: one undo reverts the second and drops the first.
    tap(at(3, 2));
    turnToward(at(4, 2));
    tap(at(3, 2));
    turnToward(at(3, 4));
    const size_t records = tool.undoManager->actions.size();
    tool.undoLastAction();
    // One call takes two records off the history, while the facing goes back only to where it was
    // before the second turn: 90, toward (4, 2).
    EXPECT_EQ(tool.undoManager->actions.size(), records - 2);
    EXPECT_NEAR(tool.waypointPath->lastWaypoint()->placement->rot, 90, 1);
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}}));
}

TEST_F(WaypointToolTest, UndoOfAMergeBringsTheNeighbourBackAndAFacingLeftAsItWasRecordsNothing) {
    ChooseWaypointPath& tool = *plannedMove(8).cwp;
    tap(at(3, 2));
    tap(at(3, 2));
    tap(at(5, 2));
    tap(at(5, 2));
    // Keeps hold of the waypoint object at (3, 2), so that after the merge and the undo it can be
    // recognised by identity and not just by its cell.
    const auto middle = (*tool.waypointPath->waypoints)[1];
    // Counted after the set-up taps, so the difference below is due to the drag and the tap that
    // follows it.
    const size_t records = tool.undoManager->actions.size();
    hold(at(5, 2));
    dragTo(at(4, 2));
    dragTo(at(3, 2));
    release();  // on its neighbour's cell: the two merge
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}}));
    tap(at(3, 2));  // the facing stays as it was
    EXPECT_EQ(tool.undoManager->actions.size(), records + 1) << "only the merge is recorded";
    tool.undoLastAction();
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}, {5, 2}}));
    // The cells look the same as before the merge, but the objects have changed places: the one
    // that stood at index 1 on (3, 2) is now at index 2 on (5, 2).
    EXPECT_EQ((*tool.waypointPath->waypoints)[2], middle)
        << "the removed neighbour object is back, on the moved waypoint's old cell and index";
}

TEST_F(WaypointToolTest, CuttingThePathToANewLimitForgetsTheHistory) {
    MoveIndividual& move = plannedMove(6);
    ChooseWaypointPath& tool = *move.cwp;
    tap(at(3, 2));
    tap(at(3, 2));
    tap(at(6, 2));
    tap(at(6, 2));
    // Changing the reach alone does not cut the path; the tool takes it over in the call below.
    // (3, 2) is 2 cells from the start and stays, while (6, 2) is 5 away and goes.
    move.person()->place.maxPathDistance = 3;
    tool.updatePathLengthLimit();
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}}));
    EXPECT_TRUE(tool.undoManager->empty())
        << "records of cut waypoints would bring back a path past the limit";
    // With no records left, undo must leave the path alone.
    tool.undoLastAction();
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}}));
}

TEST_F(WaypointToolTest, HoldPositionTurnsTheSoldierInPlaceAndMovingAgainBringsThePathBack) {
    MoveIndividual& move = plannedMove();
    ChooseWaypointPath& tool = *move.cwp;
    tap(at(3, 2));
    tap(at(3, 2));
    battle().startChoosingForHoldPosition();
    EXPECT_EQ(battle().currentTactic.get(), &move) << "the same order switches its tool";
    EXPECT_TRUE(tool.holdPositionMode);
    // Only the start is left while he holds; the waypoint on (3, 2) is put aside and returns when
    // he is told to move again.
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}}));
    hold(at(2, 2));  // a press turns him
    release();
    // (2, 2) lies toward +x from his cell, so the press gives 90 and adds no waypoint.
    EXPECT_NEAR(tool.waypointPath->firstWaypoint()->placement->rot, 90, 1);

    battle().startChoosingForMoveIndividual();
    EXPECT_FALSE(tool.holdPositionMode);
    EXPECT_EQ(waypointCells(tool), (Cells{{1, 2}, {3, 2}}));

    // Holding is chosen again because the switch back to moving turned it off, and the confirm
    // acts on the mode that is set at that moment.
    battle().startChoosingForHoldPosition();
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_EQ(move.person()->orders.tacticVariation, Character::TacticVariation::HoldPosition);
    EXPECT_TRUE(at(1, 2).isClaimed()) << "holding claims his own cell";
}

TEST_F(WaypointToolTest, SuppressionPreviewsANarrowConeWithoutHisOwnCell) {
    MoveIndividual& move = plannedMove();
    battle().startChoosingForSuppressingFire();
    ChooseWaypointPath& tool = *move.cwp;
    ASSERT_TRUE(tool.isSuppressing);
    hold(at(4, 2));
    dragTo(at(5, 2));  // the preview follows a moving finger
    // An empty preview would let the loop below pass without checking a cell.
    EXPECT_FALSE(tool.viewableCells.empty());
    for (GridCell* c : tool.viewableCells) {
        EXPECT_NE(c, &at(1, 2));
        EXPECT_GE(c->xCoordinate, 2) << "the cone faces +x";
        // Ten degrees spread by about 1.06 cells at the far edge of the grid, six cells from him,
        // so one row to either side is the most the cone can reach.
        EXPECT_LE(std::abs(c->zCoordinate - 2), 1) << "10 degrees either side";
    }
    release();
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(move.isSuppressing) << "the order fires instead of walking";
}

TEST_F(WaypointToolTest, FocusingAnotherSoldierConfirmsAndAPathToAHeldCellGivesWay) {
    PlayerCharacter& a = walker(at(1, 2), 6, 0);
    PlayerCharacter& b = walker(at(1, 0), 6, 0);
    battle().FocusOnSoldier(a);
    // Kept as a reference because the battle's current order becomes b's once he is focused, while
    // the checks go on looking at a's.
    auto& moveA = *dynamic_cast<MoveIndividual*>(battle().currentTactic.get());
    tap(at(3, 2));
    tap(at(3, 2));
    tap(at(5, 2));
    tap(at(5, 2));
    battle().FocusOnSoldier(b);
    EXPECT_TRUE(moveA.cwp->choiceMade) << "the focus change confirmed a's order";
    EXPECT_EQ(a.orders.personalTactic.get(), &moveA);
    EXPECT_TRUE(at(5, 2).isClaimed());

    // An enemy shows up where a's path ends; b's confirm re-fits the others' paths.
    EnemyCharacter& e = enemy(at(5, 2));
    // Shown to the player, so that planning has to take the enemy's cell as held.
    e.look.isHidden = false;
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));  // b stays put: a path of one cell
    // The path is cut back to its last waypoint before the held cell; it is not led around the
    // enemy.
    EXPECT_EQ(waypointCells(*moveA.cwp), (Cells{{1, 2}, {3, 2}}));
    EXPECT_TRUE(at(3, 2).isClaimed()) << "the claim moved to the new end";
    EXPECT_FALSE(at(5, 2).isClaimed());
    // The cut drops the history too, as undoing an older gesture could lead back to the held cell.
    EXPECT_TRUE(moveA.cwp->undoManager->empty());
}

TEST_F(WaypointToolTest, ReplanningStartsFromTheConfirmedPlanAndCancellingReleasesTheClaim) {
    PlayerCharacter& a = walker(at(1, 2), 6, 0);
    PlayerCharacter& b = walker(at(1, 0), 6, 0);
    battle().FocusOnSoldier(a);
    auto* first = dynamic_cast<MoveIndividual*>(battle().currentTactic.get());
    tap(at(4, 2));
    tap(at(4, 2));
    battle().FocusOnSoldier(b);
    EXPECT_TRUE(at(4, 2).isClaimed());

    battle().FocusOnSoldier(a);  // re-planning him copies the confirmed order and its tool
    auto* second = dynamic_cast<MoveIndividual*>(battle().currentTactic.get());
    // The copy must be an order of its own: the first one is still read below for comparison.
    ASSERT_TRUE(second && second != first && second->cwp);
    EXPECT_EQ(b.orders.tacticVariation, Character::TacticVariation::Move) << "b's order was confirmed";
    // While he is being planned again his old end cell is free, so the new plan can use it or
    // leave it.
    EXPECT_FALSE(at(4, 2).isClaimed()) << "the copy released the old claim";
    EXPECT_EQ(waypointCells(*second->cwp), (Cells{{1, 2}, {4, 2}}));
    // Both tools refer to the same history object, not to two equal ones.
    EXPECT_EQ(second->cwp->undoManager, first->cwp->undoManager) << "the history carries over";
    tap(at(5, 2));
    tap(at(5, 2));
    second->cancel();
    EXPECT_FALSE(at(5, 2).isClaimed());
    // Cancelling the copy does not bring back the claim that the first order held.
    EXPECT_FALSE(at(4, 2).isClaimed());
}

}  // namespace

// Whether a soldier holds: asked of his planned order (none counts as holding) and its path tool's mode.
TEST_F(WaypointToolTest, ASoldierHoldsWithoutAnOrderOrWithAHoldThatDoesNotSuppress) {
    MoveIndividual& move = plannedMove();
    PlayerCharacter& soldier = *move.person();
    ChooseWaypointPath& tool = *move.cwp;
    soldier.orders.personalTactic.reset();
    EXPECT_TRUE(soldier.holdPositionMode()) << "no order";
    EXPECT_TRUE(soldier.isHoldingPosition()) << "no order";
    // Puts the order back, so the cases below ask about its tool and not about the lack of an
    // order.
    soldier.orders.personalTactic = engine::Ref<Tactic>(&move);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool mode, holding;
    } cases[] = {
        {"a move", [&] { battle().startChoosingForMoveIndividual(); }, false, false},
        {"a hold", [&] { battle().startChoosingForHoldPosition(); }, true, true},
        {"suppressing fire", [&] { battle().startChoosingForSuppressingFire(); }, false, false},
        {"a move whose tool is holding",
         [&] {
             // The mode says move while the holding flag is set directly, which separates the two
             // questions: holdPositionMode() answers false and isHoldingPosition() true.
             battle().startChoosingForMoveIndividual();
             tool.holdingPosition = true;
         },
         false, true},
    };
    // The cases share one order and one tool and run in sequence, each switching from the state
    // the previous one left. The case that sets the flag by hand comes last, so it cannot colour
    // the others.
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(soldier.holdPositionMode(), c.mode) << c.what;
        EXPECT_EQ(soldier.isHoldingPosition(), c.holding) << c.what;
    }
}
