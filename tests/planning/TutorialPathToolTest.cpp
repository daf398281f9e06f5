/*
 * Plays pointer gestures against the scripted-move tool on an open grid, without loading the
 * training level. A test describes the wanted move with goal(), hands it to open(), and then taps
 * cells and holds touches until the tool reports the move done or refuses the input. The tool is
 * reached through the battle's current order, so a test that needs a fresh one calls open() again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlanningFixture.h"
#include "ai/orders/TutorialPath.h"
#include "engine/core/Object.h"
#include "planning/ChooseTutorialPath.h"
#include "presentation/markers/PlanningMarks.h"

namespace {

class TutorialPathToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"..........", "..........", "..........", "..........", ".........."});
        // The fourth soldier (index 3) is the one the script speaks to.
        for (int z : {0, 1, 3}) walker(at(0, z), 10, 90);
        // Made after the three in the loop, so he is the fourth; the text shown for a waypoint on
        // the way depends on that.
        soldier_ = &walker(at(0, 2), 10, 90);
    }

    // Focusing a soldier opens an ordinary order, which has to be cancelled before the scripted
    // one is started. One frame then runs, so the caller sees the tool after an update rather than
    // freshly built.
    ChooseTutorialPath& open(TutorialPathSettings tps) {
        battle().FocusOnSoldier(*soldier_);
        battle().currentTactic->cancel();  // the portrait handler closes the open order first
        battle().startChoosingForTutorialPath(tps);
        // The cast gives null for an order of another kind, so the check covers both the order's
        // type and its tool.
        auto* order = dynamic_cast<TutorialPath*>(battle().currentTactic.get());
        EXPECT_TRUE(order && order->ctp);
        RunFrames(1);
        return *order->ctp;
    }

    // With autoRotate left false the test has to choose the goal's facing itself. No step on the
    // way is set here; a test adds one to midLineRotations.
    static TutorialPathSettings goal(int x, int z, float facing, bool autoRotate = false) {
        TutorialPathSettings tps;
        tps.goalCell = {float(x), float(z)};
        tps.goalCellRotation = facing;
        tps.autoRotate = autoRotate;
        return tps;
    }

    // A held finger two units from the cell in the given facing, then let go.
    void turnTo(const GridCell& pivot, float facing) {
        // Facings run clockwise from +z, so sine goes to x and cosine to z: 0 gives an offset of
        // (0, 0, 2) and 90 gives (2, 0, 0).
        const float r = facing * 3.14159265f / 180;
        hold(screenOf(pivot.position() + engine::Vector3{2 * std::sin(r), 0, 2 * std::cos(r)}));
        release();
    }

    PlayerCharacter* soldier_ = nullptr;
};

TEST_F(TutorialPathToolTest, OnlyTheGoalIsOfferedAndATapWithinTwoUnitsOfItLandsThere) {
    ChooseTutorialPath& tool = open(goal(5, 2, 90, true));
    EXPECT_EQ(tool.allowedCells, std::vector<GridCell*>{&at(5, 2)});
    EXPECT_FLOAT_EQ(tool.cellRadiusPosition.x, at(5, 2).position().x) << "the ring marks the goal";
    // The two taps lie on either side of the two-unit limit. The second is at x 6.9, nearly two
    // cells past the goal, and the waypoint is still put on the goal's own cell.
    tap(screenOf(at(5, 2).position() + engine::Vector3{2.05f, 0, 0}));
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}})) << "two units off is too far";
    tap(screenOf(at(5, 2).position() + engine::Vector3{1.9f, 0, 0}));
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}, {5, 2}}));

    // With the facing set by itself, placing the goal finishes the move.
    EXPECT_TRUE(tool.doneChoosing);
    EXPECT_TRUE(tool.directorToldDone);
    EXPECT_FLOAT_EQ(tool.waypointPath->lastWaypoint()->placement->rot, 90);
    EXPECT_EQ(tool.cellRadiusPosition, ChooseTutorialPath::hiddenMarker);
    tap(at(3, 3));
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}, {5, 2}})) << "input is ignored once done";
}

TEST_F(TutorialPathToolTest, AFacingWithinThirtyDegreesIsSnappedToTheGoalsAndAWiderOneIsRefused) {
    ChooseTutorialPath& tool = open(goal(5, 2, 0));
    tap(at(5, 2));
    ASSERT_TRUE(tool.rotatingCharacter) << "the goal's facing choice opens";
    EXPECT_EQ(tool.fingerMovement, ChooseTutorialPath::FingerMovement::Orbit);
    EXPECT_FLOAT_EQ(tool.ghostEulerAngles.y, 0) << "the ghost shows the wanted facing";

    // 32 degrees off the wanted 0 is just past the tolerance, so letting go leaves the goal placed
    // but the move unfinished.
    turnTo(at(5, 2), 32);
    EXPECT_EQ(tool.shownText, "tMessedUpRotation");
    EXPECT_FALSE(tool.doneChoosing);

    // The placed goal: a tap selects it, the next opens its facing again.
    tap(at(5, 2));
    EXPECT_FALSE(tool.rotatingCharacter);
    tap(at(5, 2));
    ASSERT_TRUE(tool.rotatingCharacter);
    // 29 is just inside the tolerance. The stored facing becomes exactly 0, not the 29 the finger
    // showed.
    turnTo(at(5, 2), 29);
    EXPECT_TRUE(tool.doneChoosing);
    EXPECT_FLOAT_EQ(tool.waypointPath->lastWaypoint()->placement->rot, 0) << "snapped to the goal's facing";
}

TEST_F(TutorialPathToolTest, AWaypointOnTheWayIsAskedForAfterTheGoalAndOnlyItsCellCounts) {
    TutorialPathSettings tps = goal(6, 2, 90);
    // The step on the way asks for cell (3, 2) and facing 0.
    tps.midLineRotations.emplace_back(&at(3, 2), 0);
    ChooseTutorialPath& tool = open(tps);
    tap(at(6, 2));
    turnTo(at(6, 2), 90);
    // The goal and its facing are both right by now, yet the move stays open until the step on the
    // way is placed too.
    ASSERT_TRUE(tool.waitingForMidRotation);
    EXPECT_FALSE(tool.doneChoosing);
    EXPECT_EQ(tool.shownText, "tPlaceAdditional") << "said to the fourth soldier";
    EXPECT_EQ(tool.fingerMovement, ChooseTutorialPath::FingerMovement::Hover);
    EXPECT_FLOAT_EQ(tool.fingerWorldPosition.x, 3);

    // (5, 4) is two cells off in x and two in z, about 2.83 units from (3, 2).
    tap(at(5, 4));  // more than two units from the cell on the way
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}, {6, 2}}));
    tap(at(3, 2));
    // The new waypoint goes in between the start and the goal, although it was placed after the
    // goal.
    EXPECT_EQ(waypointCells(tool), (Cells{{0, 2}, {3, 2}, {6, 2}}));
    ASSERT_TRUE(tool.rotatingCharacter);
    // The script asks for 0 here; 20 is accepted and finishes the move.
    turnTo(at(3, 2), 20);
    EXPECT_TRUE(tool.doneChoosing);
    EXPECT_TRUE(tool.directorToldDone);

    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(at(6, 2).isClaimed());
    EXPECT_TRUE(soldier_->orders.myAI) << "the scripted move's walk";
}

TEST_F(TutorialPathToolTest, AHeldPressTurnsHimAndHisConeAtOnceAndEachMoveOfTheFingerInItsFrame) {
    ChooseTutorialPath& tool = open(goal(5, 2, 0));
    tap(at(5, 2));
    ASSERT_TRUE(tool.rotatingCharacter);
    const WaypointPath::WaypointRef& goalWaypoint = tool.waypointPath->lastWaypoint();
    // The way from (0, 2) to (5, 2) runs along +x, which is facing 90. The wanted facing is 0, so
    // the turns below show up as real changes.
    EXPECT_FLOAT_EQ(goalWaypoint->placement->rot, 90) << "he arrives facing along his way";
    EXPECT_FLOAT_EQ(tool.lastRotation, 90);

    // A still press two cells north of him: once it counts as held he faces it, and so does his cone.
    hold(at(5, 4));
    EXPECT_NEAR(goalWaypoint->placement->rot, 0, 1) << "the held press turns him";
    EXPECT_NEAR(tool.lastRotation, 0, 1) << "his cone follows the held press";
    // A copy, because the tool's own list changes when the finger moves and the two are compared
    // afterwards.
    const std::vector<GridCell*> northCone = tool.viewableCells;

    // One frame of the finger moving to the north-west: he and his cone follow in that frame.
    engine::Input::Inject({engine::InputEvent::Type::PointerMove, screenOf(at(3, 4))});
    RunFrames(1);
    // From (5, 2) to (3, 4) is two cells toward -x and two toward +z, so 45 degrees left of north,
    // or 315.
    EXPECT_NEAR(goalWaypoint->placement->rot, 315, 1);
    EXPECT_NEAR(tool.lastRotation, 315, 1);
    EXPECT_NE(tool.viewableCells, northCone);
    release();
    EXPECT_FALSE(tool.doneChoosing) << "judged on release: 315 is 45 degrees off";
    EXPECT_EQ(tool.shownText, "tMessedUpRotation");
}

TEST_F(TutorialPathToolTest, TheGhostStandsOnTheGoalLookingAndPointingAlongTheWantedFacing) {
    const struct {
        int x;
        float facing;
    } cases[] = {{5, 0}, {6, 90}, {7, 270}};
    for (const auto& [x, facing] : cases) {
        ChooseTutorialPath& tool = open(goal(x, 2, facing));
        tap(at(x, 2));
        ASSERT_TRUE(tool.rotatingCharacter) << facing;
        EXPECT_EQ(tool.ghostPosition, at(x, 2).position() + engine::Vector3(0, 0.15f, 0)) << facing;
        // The pitch of 270 is part of the pose: the part positions measured below show the figure
        // upright under it, with the wanted facing as the yaw.
        EXPECT_EQ(tool.ghostEulerAngles, engine::Vector3(270, facing, 0)) << facing;

        // The figure the battle's view dresses the ghost in, posed as the tool poses it.
        engine::Object* ghost = engine::Object::Create("Ghost");
        PlanningMarks::dressTutorialMarks(ghost, nullptr);
        ghost->transform().setPosition(tool.ghostPosition);
        ghost->transform().setEulerAngles(tool.ghostEulerAngles);
        // Hides the fixture's at(x, z) for the rest of the loop body: from here on at() takes the
        // name of a part and gives its world position.
        auto at = [&](const char* part) { return ghost->FindChild(part)->transform().position(); };
        const engine::Vector3 body = at("GhostBody"), head = at("GhostHead");
        EXPECT_GT(head.y - body.y, 0.5f) << facing << ": the figure stands upright";
        EXPECT_NEAR(head.x, body.x, 1e-3f) << facing;
        EXPECT_NEAR(head.z, body.z, 1e-3f) << facing;
        const float r = facing * 3.14159265f / 180;
        for (const char* part : {"GhostNose", "GhostArrowhead"}) {
            const engine::Vector3 d = at(part) - body;
            const float length = std::hypot(d.x, d.z);
            // Guards the divisions below: a part straight above or below the body would have no
            // direction to compare.
            ASSERT_GT(length, 0.2f) << facing << " " << part;
            // Divided by its length, the floor offset is a unit vector that can be held against
            // sine and cosine; facing 270 expects (-1, 0).
            EXPECT_NEAR(d.x / length, std::sin(r), 1e-3f)
                << facing << ": " << part << " points the wrong way";
            EXPECT_NEAR(d.z / length, std::cos(r), 1e-3f)
                << facing << ": " << part << " points the wrong way";
        }
        EXPECT_LT(at("GhostArrowhead").y, body.y) << facing << ": the arrow lies on the floor";
        engine::Object::DestroyImmediate(ghost);
        // Closes this case's order before the next one focuses the soldier again.
        battle().currentTactic->cancel();
    }
}

}  // namespace
