/*
 * Plans sprint and ghost-move orders on an open grid and checks the path tool that each one opens.
 * A test focuses a soldier, cancels the order then open, starts the new one and taps or drags
 * cells as a player would. The tool is reached through battle().currentTactic, so the cast has to
 * follow the start call. In the last test a change of focus confirms the route, and the result is
 * read from the soldier, the order and the cells.
 */
#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/Sprint.h"
#include "grid/CharacterPlacementPath.h"
#include "planning/ChooseSprintPath.h"

namespace {

class SprintToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"..........", "..........", "..........", "..........", ".........."});
    }
};

TEST_F(SprintToolTest, TheSprintReachesHalfAgainAsFarAndTheGhostMoveAsFarAsAWalk) {
    // With a walking reach of 4 the sprint's limit is 4 * 1.5 = 6, so the tap six cells away lies
    // exactly on the limit and still counts.
    PlayerCharacter& s = walker(at(0, 2), 4, 90);
    battle().FocusOnSoldier(s);
    battle().currentTactic->cancel();  // the order button closes the open order first
    battle().startChoosingForSprint();
    auto* sprint = dynamic_cast<Sprint*>(battle().currentTactic.get());
    ASSERT_TRUE(sprint && sprint->csp);
    EXPECT_EQ(sprint->choice.get(), sprint->csp.get());
    EXPECT_FLOAT_EQ(sprint->csp->pathLengthLimit, 6);
    EXPECT_TRUE(sprint->csp->waypointPath->isSprinting);
    tap(at(6, 2));
    EXPECT_EQ(waypointCells(*sprint->csp), (Cells{{0, 2}, {6, 2}}))
        << "six cells are within a sprint's reach";

    // Started without a cancel while the sprint is still open; the cast shows that the ghost move
    // took its place as the current order.
    battle().startChoosingForGhostMove();
    auto* ghost = dynamic_cast<GhostMove*>(battle().currentTactic.get());
    ASSERT_TRUE(ghost && ghost->csp);
    EXPECT_FLOAT_EQ(ghost->csp->speedFactor, 1);
    EXPECT_FLOAT_EQ(ghost->csp->pathLengthLimit, 4);
}

TEST_F(SprintToolTest, OnlyTheLastWaypointHasAFacingAndAQuickTapDoesNotEndItsChoice) {
    PlayerCharacter& s = walker(at(0, 2), 6, 90);
    battle().FocusOnSoldier(s);
    battle().currentTactic->cancel();  // the order button closes the open order first
    battle().startChoosingForSprint();
    ChooseSprintPath& tool = *dynamic_cast<Sprint&>(*battle().currentTactic).csp;
    tap(at(3, 2));
    EXPECT_TRUE(tool.rotatingCharacter) << "the end of the path has its facing chosen";
    EXPECT_FALSE(tool.allowedViewIndicators.empty());
    tap(at(3, 4));
    EXPECT_TRUE(tool.rotatingCharacter) << "a quick tap is ignored";
    // Turning ends the facing choice. From the waypoint at (3, 2) the cell (3, 4) lies straight
    // along +z, which is a rotation of 0.
    turnToward(at(3, 4));
    EXPECT_FALSE(tool.rotatingCharacter);
    EXPECT_NEAR(tool.waypointPath->lastWaypoint()->placement->rot, 0, 1);

    tap(at(6, 2));
    turnToward(at(7, 2));
    tap(at(3, 2));  // the middle waypoint: nothing to choose
    EXPECT_FALSE(tool.rotatingCharacter);
    EXPECT_FALSE(tool.waypointPath->isWaypointSelected);

    // Dropping the middle waypoint onto its neighbour merges them at once; undo brings the neighbour back.
    hold(at(3, 2));
    dragTo(at(4, 2));
    dragTo(at(5, 2));
    dragTo(at(6, 2));
    release();
    EXPECT_FALSE(tool.rotatingCharacter);
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}, {6, 2}}));
    // One undo takes back the whole drag, so the waypoint dragged from (3, 2) is on its old cell
    // again too.
    tool.undoLastAction();
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}, {3, 2}, {6, 2}}));
}

TEST_F(SprintToolTest, AConfirmedSprintRunsTheRouteWithoutTurningToItsWaypoints) {
    PlayerCharacter& s = walker(at(0, 2), 4, 90);
    PlayerCharacter& other = walker(at(0, 0), 4, 90);
    battle().FocusOnSoldier(s);
    battle().currentTactic->cancel();  // the order button closes the open order first
    battle().startChoosingForSprint();
    auto& sprint = dynamic_cast<Sprint&>(*battle().currentTactic);
    tap(at(5, 2));
    turnToward(at(6, 2));
    // Focusing the other soldier confirms the sprint without a call to ConfirmCurrentTactic. The
    // order is still read afterwards, so it has to outlive the change of focus.
    battle().FocusOnSoldier(other);
    ASSERT_TRUE(sprint.csp->choiceMade);
    EXPECT_EQ(s.orders.tacticVariation, Character::TacticVariation::Sprint);
    ASSERT_EQ(sprint.paths.size(), 1u);
    EXPECT_EQ(sprint.paths[0]->lastCell(), &at(5, 2));
    EXPECT_TRUE(at(5, 2).isClaimed());
    ASSERT_TRUE(dynamic_cast<MoveAlongCurvedPathAI*>(s.orders.myAI.get()));
}

}  // namespace
