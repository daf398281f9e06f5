/*
 * Drives a WaypointPath through the edits a player makes to a planned route: adding, selecting,
 * dragging, merging, clearing and reopening. After each edit it checks the joined route, the
 * neighbours of the selected waypoint, the tick marks or the markers. A path is made with its
 * start cell and must be initialized before waypoints are added. The waypoint list can be shared
 * between paths, so an edit through one may show in another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/GridTypes.h"
#include "grid/PathNodeGraphic.h"
#include "grid/WaypointPath.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "presentation/markers/TimeTextObject.h"
#include "presentation/view/ScreenBattleView.h"
#include "shell/PoolManager.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

class WaypointPathTest : public GridTest {
protected:
    // The base fixture comes first, and the labels are registered before any test makes a path.
    // The floor is 12 cells wide and 10 deep, with a single room covering all of it, so no test on
    // it meets a wall or an unassigned cell.
    void SetUp() override {
        GridTest::SetUp();
        // The time labels are the presentation's.
        ScreenBattleView::Register();
        grid = std::make_unique<AsciiGrid>(std::vector<std::string>(10, std::string(12, '.')));
        grid->addRoom({{0, 0, 11, 9}});
    }
    GridCell& at(int x, int z) { return grid->at(x, z); }
    static Cells cellsOf(const WaypointPath& w) {
        Cells out;
        for (GridCell* c : w.cellsOnPath()) out.emplace_back(c->xCoordinate, c->zCoordinate);
        return out;
    }
    // An index without a label throws from at() instead of reading past the end.
    static TimeTextObject& label(const WaypointPath& w, size_t i) {
        return *dynamic_cast<TimeTextObject*>(w.timeTickTexts.at(i).get());
    }
    // Tells markers apart by the name of their game object; a waypoint whose marker was given back
    // reads as "none".
    static std::string markerKind(const WaypointPath::WaypointRef& wp) {
        return wp->graphic ? wp->graphic->gameObject()->name() : "none";
    }
    // Held by pointer so that a test can replace the floor with one of its own after setting the
    // fixture up again.
    std::unique_ptr<AsciiGrid> grid;
};

TEST_F(WaypointPathTest, TheStartAloneIsOnePlacementWithoutLegsOrTicks) {
    WaypointPath w(&at(1, 1), 90);
    w.initialize();
    ASSERT_EQ(w.path->Length(), 1);
    // The route holds the very same placement object as the waypoint, not an equal one.
    EXPECT_EQ(w.path->getPlacement(0), w.firstWaypoint()->placement);
    EXPECT_TRUE(w.curveSegments.empty());
    w.regenerateTickMarks(2);
    EXPECT_TRUE(w.tickMarks.empty());
    EXPECT_EQ(markerKind(w.firstWaypoint()), "pathNodeRotation");
    EXPECT_TRUE(w.firstWaypoint()->graphic->rendererEnabled);
}

TEST_F(WaypointPathTest, LegsJoinAtTheirWaypointsWhichBecomeFramePoints) {
    WaypointPath w(&at(1, 1), 0);
    w.initialize();
    w.addWaypoint(&at(4, 1));
    w.addWaypoint(&at(4, 4));
    // The waypoint at (4, 1) ends one leg and begins the next but appears once, so two legs of
    // four cells make seven placements and the frame points fall on 0, 3 and 6.
    EXPECT_EQ(cellsOf(w), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));
    EXPECT_EQ(*w.path->framePoints, (std::vector<int32_t>{0, 3, 6}));
    EXPECT_EQ(w.curveSegments.size(), 2u);
    EXPECT_EQ(w.curvedPath->placements.size(), 7u);
    // The start is shared: turning it shows on the route at once.
    w.firstWaypoint()->changeRotation(45);
    EXPECT_EQ(w.path->getPlacement(0)->rot, 45);
}

TEST_F(WaypointPathTest, TickMarksAtWholeSecondsAlongTheCurve) {
    WaypointPath w(&at(1, 1), 90);
    w.initialize();
    w.addWaypoint(&at(8, 1));  // seven cells: the curve's spans add up to just over 7
    // At 2 cells per second the seven cells take about 3.5 seconds, which gives marks at seconds
    // 1, 2 and 3. The second one lies at x = 1 + 2 * 2 = 5.
    w.regenerateTickMarks(2);
    ASSERT_EQ(w.tickMarks.size(), 3u);
    EXPECT_NEAR(w.tickMarks[1]->transform().position().x, 5, 0.01f);
    EXPECT_FLOAT_EQ(w.tickMarks[0]->transform().position().y, -0.4f);
    EXPECT_EQ(label(w, 2).number, 3);

    // The start time shifts the labels: the first mark reads 3 instead of 1, and the text pads it
    // to two digits.
    w.tickMarkStartTime = 2;
    w.regenerateTickMarks(1);
    ASSERT_EQ(w.timeTickTexts.size(), 4u);
    std::vector<float> labels;
    for (size_t i = 0; i < w.timeTickTexts.size(); ++i) labels.push_back(label(w, i).number);
    EXPECT_EQ(labels, (std::vector<float>{3, 4, 5, 6}));
    EXPECT_EQ(label(w, 0).text, "03s");
    w.setInactive();
    EXPECT_EQ(w.tickMarks[0]->material, w.tickMarks[0]->idleMaterial);
    EXPECT_EQ(label(w, 0).material, label(w, 0).idleMaterial);
}

TEST_F(WaypointPathTest, AddingOnTheRouteInsertsBetweenItsNeighbours) {
    WaypointPath w(&at(1, 1), 0);
    w.initialize();
    w.addWaypoint(&at(5, 1));
    w.unselectWaypoint();
    w.addWaypoint(&at(5, 1));
    EXPECT_EQ(w.waypoints->size(), 2u) << "a cell that holds a waypoint takes no second one";
    // (3, 1) lies on the existing route, so the waypoint goes to index 1 and splits the leg
    // instead of extending the route from its end.
    w.addWaypoint(&at(3, 1));
    ASSERT_EQ(w.waypoints->size(), 3u);
    EXPECT_EQ((*w.waypoints)[1]->placement->cell, &at(3, 1));
    EXPECT_EQ(w.selectedWaypoint, (*w.waypoints)[1]);
    EXPECT_EQ(w.beforeWaypoint, w.firstWaypoint());
    EXPECT_EQ(w.afterWaypoint, w.lastWaypoint());
    // No door lies between: the facing fix gives it the before waypoint's facing, the open cell ahead.
    EXPECT_FLOAT_EQ(w.getSelectedRotation(), 0);
}

TEST_F(WaypointPathTest, ANewWaypointFacesThroughTheLastDoorOrTurnsAwayFromWalls) {
    // SetUp has already made the open floor, so the scene is renewed before this one is drawn.
    GridTest::TearDown();
    GridTest::SetUp();
    grid = std::make_unique<AsciiGrid>(
        std::vector<std::string>{"#######", "#.....#", "#.....#", "###D###", "#1....#", "#######"});
    // A room is given as its lowest x and z, then its highest, both inclusive. The row z = 2 with
    // the door belongs to neither room.
    grid->addRoom({{1, 1, 5, 1}});
    grid->addRoom({{1, 3, 5, 4}});
    WaypointPath w(&grid->marker('1'), 90);
    w.initialize();
    w.addWaypoint(&at(3, 3));  // through the door northwards
    EXPECT_FLOAT_EQ(w.getSelectedRotation(), 0);
    w.unselectWaypoint();
    w.addWaypoint(&at(3, 4));  // north is the wall: turn right
    EXPECT_FLOAT_EQ(w.getSelectedRotation(), 90);
    w.unselectWaypoint();
    w.addWaypoint(&at(5, 4));  // facing on east into the wall: turn right again
    EXPECT_FLOAT_EQ(w.getSelectedRotation(), 180);
}

TEST_F(WaypointPathTest, DraggingStaysBetweenTheNeighboursAndMergesOntoThem) {
    WaypointPath w(&at(1, 1), 0);
    w.initialize();
    w.addWaypoint(&at(3, 1));
    w.addWaypoint(&at(5, 1));
    w.addWaypoint(&at(7, 1));
    w.unselectWaypoint();

    w.selectWaypoint(&at(1, 1));
    EXPECT_FALSE(w.setSelectedCell(&at(1, 2))) << "the start stays";
    w.unselectWaypoint();

    // Its neighbours are now (3, 1) and (7, 1). They limit how far the waypoint may move along the
    // route, while a cell off the route such as (5, 6) is allowed.
    w.selectWaypoint(&at(5, 1));
    EXPECT_FALSE(w.setSelectedCell(&at(2, 1))) << "before its before waypoint";
    EXPECT_TRUE(w.isLegalMove(&at(7, 1)));
    EXPECT_FALSE(w.isLegalMove(&at(2, 1)));
    EXPECT_TRUE(w.isLegalMove(&at(5, 6)));
    // Landing on a neighbour is a legal drag that leaves two waypoints on one cell until
    // handleMerging removes one and hands it out through its argument.
    EXPECT_TRUE(w.setSelectedCell(&at(3, 1))) << "onto the neighbour's cell";
    WaypointPath::WaypointRef removed;
    EXPECT_TRUE(w.handleMerging(removed));
    EXPECT_EQ(removed->placement->cell, &at(3, 1));
    EXPECT_EQ(w.waypoints->size(), 3u);
    EXPECT_FALSE(removed->graphic) << "the merged waypoint's marker went back";

    // The removed waypoint can be put back at its index, here 1, and gets a marker again. This is
    // why the caller keeps the reference.
    w.bringBackWaypoint(removed, &at(3, 1), 1);
    EXPECT_EQ(w.waypoints->size(), 4u);
    EXPECT_EQ(markerKind(removed), "pathNodeRotation");
}

TEST_F(WaypointPathTest, SelectingTheEndsLeavesTheMissingNeighbourAsItWas) {
    WaypointPath w(&at(1, 1), 0);
    w.initialize();
    w.addWaypoint(&at(3, 1));
    w.addWaypoint(&at(5, 1));
    auto stale = w.afterWaypoint;
    w.selectWaypoint(&at(5, 1));
    // Selecting the last waypoint does not clear afterWaypoint, which keeps its earlier value.
    // Code that reads it must first know that the selection is not the last one.
    EXPECT_EQ(w.afterWaypoint, stale);
    w.unselectWaypoint();
    EXPECT_FALSE(w.beforeWaypoint);
    EXPECT_TRUE(w.selectedWaypoint) << "unselecting keeps the selection";
    w.selectWaypoint(&at(1, 1));
    // This is empty because unselectWaypoint cleared it, not because the start was selected.
    EXPECT_FALSE(w.beforeWaypoint);
    EXPECT_EQ(w.afterWaypoint->placement->cell, &at(3, 1));
    EXPECT_TRUE(w.isFirstWaypointSelected());
}

TEST_F(WaypointPathTest, SprintPathsShowAnArrowOnTheLastWaypointOnlyAndWedgePathsNone) {
    WaypointPath sprint(&at(1, 1), 0, true);
    sprint.initialize();
    sprint.addWaypoint(&at(3, 1));
    sprint.addWaypoint(&at(5, 3));
    // The third constructor argument makes this a sprint path. The arrow moves with the end of the
    // route: adding a waypoint takes it from the former last one, and removing the last hands it
    // to the one before.
    EXPECT_EQ(markerKind((*sprint.waypoints)[0]), "pathNode");
    EXPECT_EQ(markerKind((*sprint.waypoints)[1]), "pathNode");
    EXPECT_EQ(markerKind((*sprint.waypoints)[2]), "pathNodeRotation");
    sprint.removeLastWaypoint();
    EXPECT_EQ(markerKind(sprint.lastWaypoint()), "pathNodeRotation");
    EXPECT_EQ(markerKind(sprint.firstWaypoint()), "pathNode");

    WaypointPath wedge(&at(1, 1), 0, true);
    // Set before initialize, which already makes the start's marker.
    wedge.isWedging = true;
    wedge.initialize();
    wedge.addWaypoint(&at(3, 1));
    EXPECT_EQ(markerKind(wedge.firstWaypoint()), "pathNode");
    EXPECT_EQ(markerKind(wedge.lastWaypoint()), "pathNode");
}

TEST_F(WaypointPathTest, MarkersComeFromTheScenesPoolsAndGoBack) {
    GridTypes::Register();
    engine::Object* templateRoot = engine::Object::CreateIn(engine::World::Templates(), "pathNodeTemplate");
    auto* blueprint = templateRoot->AddComponent<PathNodeGraphic>();
    blueprint->dictionaryName = "pathNode";
    engine::Object* poolsObject = engine::Object::Create("Pools");
    // The pool object stays inactive until its blueprint list is filled, so activation finds the
    // list complete.
    poolsObject->SetActive(false);
    auto* pools = poolsObject->AddComponent<PoolManager>();
    pools->pooledObjectBlueprints = {{blueprint, 2, -1}};
    poolsObject->SetActive(true);

    WaypointPath sprint(&at(1, 1), 0, true);
    sprint.initialize();
    sprint.addWaypoint(&at(3, 1));
    // A plain pointer is kept because clear() makes the waypoint let go of its marker, while the
    // pooled object itself lives on and can still be asked whether it is in play.
    PathNodeGraphic* first = sprint.firstWaypoint()->graphic.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->inPlay);
    EXPECT_EQ(first->dictionaryName, "pathNode");
    sprint.clear();
    EXPECT_FALSE(first->inPlay) << "back in its pool, still alive";
}

TEST_F(WaypointPathTest, ClearResetAndReopening) {
    WaypointPath w(&at(1, 1), 0);
    w.initialize();
    w.addWaypoint(&at(3, 1));
    w.addWaypoint(&at(3, 3));
    auto backup = w.backupWaypoints();
    WaypointPath reopened(w);
    // A copied path points to the same waypoint list rather than to a list of its own.
    EXPECT_EQ(reopened.waypoints, w.waypoints);
    reopened.initialize();
    EXPECT_EQ(reopened.path->Length(), 5);
    reopened.reset();
    EXPECT_EQ(reopened.waypoints->size(), 1u);
    // reset leaves only the start in the shared list, but the backup is a separate vector and
    // still holds all three waypoints.
    EXPECT_EQ(backup.size(), 3u);
    reopened.clear();
    EXPECT_TRUE(reopened.waypoints->empty());
    // Clearing through the copy emptied the list of the original too, which therefore has no last
    // cell.
    EXPECT_EQ(w.lastCell(), nullptr);
}

TEST_F(WaypointPathTest, LengthsOutsideTheRoomsAndInExtraction) {
    GridTest::TearDown();
    GridTest::SetUp();
    grid = std::make_unique<AsciiGrid>(std::vector<std::string>{"1..#....", "...D...."});
    // The room begins at x = 4, so the start and the door at (3, 0) lie outside it. The route has
    // to pass that door, which makes (4, 0) its first cell inside a room.
    grid->addRoom({{4, 0, 7, 1}});
    WaypointPath w(&grid->marker('1'), 90);
    w.initialize();
    w.addWaypoint(&at(6, 0));
    EXPECT_EQ(w.earliestAllowedCell(), &at(4, 0));
    EXPECT_GT(w.lengthToEarliestAllowedCell(), 3.0f);
    // In this mode the start itself is allowed, outside a room or not, so the length up to it is
    // 0. The mode is static and read at call time, hence the switch after the other checks.
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    EXPECT_EQ(w.earliestAllowedCell(), &grid->marker('1'));
    EXPECT_EQ(w.lengthToEarliestAllowedCell(), 0);
}

}  // namespace
