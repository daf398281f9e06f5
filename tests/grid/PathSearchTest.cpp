/*
 * Checks the routes PathHelper::findPathAStar finds on small drawn floors, down to which of
 * several equally short routes wins, and the binary heap on its own. stepsOf and cellsOf turn a
 * route into plain values that can be compared whole. Some tests add a GameManager whose state
 * changes what the search admits. The search also keeps static state, such as its status marks and
 * its heap, and leaves results on the cells, which a few tests read afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Steps = std::vector<std::tuple<int, int, float>>;

// Needs a route that exists, while cellsOf below turns a null route into an empty list.
Steps stepsOf(const CharacterPlacementPath& path) {
    Steps steps;
    for (const auto& p : *path.placements)
        steps.emplace_back(p->cell->xCoordinate, p->cell->zCoordinate, p->rot);
    return steps;
}

class PathSearchTest : public GridTest {};

TEST_F(PathSearchTest, OpenFloorRoutesFollowTheHeapTieRules) {
    AsciiGrid grid(std::vector<std::string>(5, "....."));
    struct Case {
        int fx, fz, tx, tz;
        Steps expected;
    };
    // Diagonal steps report the sideways facing, 90 towards greater x and 270 towards smaller,
    // never 45. From (0, 0) to (2, 1) the straight step could come first or last at the same cost;
    // the expected route takes it first. A route to the start's own cell is one placement, not
    // null.
    const std::vector<Case> cases = {
        {0, 0, 2, 1, {{0, 0, 0.f}, {1, 0, 90.f}, {2, 1, 90.f}}},
        {2, 2, 0, 0, {{2, 2, 0.f}, {1, 1, 270.f}, {0, 0, 270.f}}},
        {0, 0, 3, 3, {{0, 0, 0.f}, {1, 1, 90.f}, {2, 2, 90.f}, {3, 3, 90.f}}},
        {1, 1, 1, 1, {{1, 1, 0.f}}},
    };
    for (const Case& c : cases) {
        auto path = PathHelper::findPathAStar(grid.at(c.fx, c.fz), grid.at(c.tx, c.tz));
        ASSERT_TRUE(path);
        EXPECT_EQ(stepsOf(*path), c.expected)
            << "(" << c.fx << "," << c.fz << ") to (" << c.tx << "," << c.tz << ")";
    }
}

using Cells = std::vector<std::pair<int, int>>;

Cells cellsOf(const std::shared_ptr<CharacterPlacementPath>& path) {
    Cells cells;
    if (path)
        for (const auto& p : *path->placements)
            cells.emplace_back(p->cell->xCoordinate, p->cell->zCoordinate);
    return cells;
}

TEST_F(PathSearchTest, DiagonalsNeedBothSidesOpenAndSuppressionCostsOneMore) {
    AsciiGrid walls({"...", ".#.", "1.."});
    // Both ways round the wall cost 4; the up neighbour was opened first and wins the tie.
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(walls.marker('1'), walls.at(2, 2))),
              (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    // The direct diagonal would cut the corner of the wall at (1, 1), so the route goes round
    // through (0, 0).
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(walls.at(1, 0), walls.at(0, 1))),
              (Cells{{1, 0}, {0, 0}, {0, 1}}));

    GridTest::TearDown();
    GridTest::SetUp();
    AsciiGrid grid(std::vector<std::string>(5, "....."));
    // Staying in the row costs 4 plus 1 for the suppressed cell, 5 in all. The detour has two
    // straight and two diagonal steps, 2 + 2 * 1.414 = 4.83, and wins.
    grid.at(2, 0).setNumSuppressing(1);
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(grid.at(0, 0), grid.at(4, 0))),
              (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}}));
    // The search leaves the distance on the target cell, where it can still be read after the
    // call.
    EXPECT_NEAR(grid.at(4, 0).pathfindingDistanceSoFar(), 4.828427f, 1e-5f);
    grid.at(2, 0).setNumSuppressing(0);
    // Two diagonal steps cost 2.83, less than the two straight ones with the surcharge of one,
    // which make 3.
    grid.at(1, 0).setNumSuppressing(2);
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(grid.at(0, 0), grid.at(2, 0))),
              (Cells{{0, 0}, {1, 1}, {2, 0}}));
}

TEST_F(PathSearchTest, UnseenBombsAreFloorForTheSquadAndWallsForEnemies) {
    AsciiGrid grid({"#h#", "1h2", "#h#"});
    // The walls in the corners leave (1, 1) as the sole way across, so the result depends on how
    // that one bomb cell is treated.
    for (int z = 0; z < 3; ++z) grid.at(1, z).setBombFlag(true);
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(grid.marker('1'), grid.marker('2'))),
              (Cells{{0, 1}, {1, 1}, {2, 1}}));
    // The third argument asks for an enemy's route, for which the bomb is a wall even while
    // unseen.
    EXPECT_EQ(PathHelper::findPathAStar(grid.marker('1'), grid.marker('2'), true), nullptr);
    // Once the cell is visible the squad's search refuses it as well.
    grid.at(1, 1).setFowState(GridCell::FogOfWarState::visible);
    EXPECT_EQ(PathHelper::findPathAStar(grid.marker('1'), grid.marker('2')), nullptr);
}

TEST_F(PathSearchTest, EnemiesAvoidDoorsTheyKnowAreWedged) {
    AsciiGrid grid({"...", "1W2", "#.#"});
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    battle->state = GameManager::GameState::SelectingSoldier;
    // The wedge matters only to the enemy search; the squad's route still goes straight through
    // the door.
    battle->knownWedges = {&grid.at(1, 1)};
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(grid.marker('1'), grid.marker('2'))),
              (Cells{{0, 1}, {1, 1}, {2, 1}}));
    // The detour passes the door diagonally, so the door still counts as open for the corner rule.
    // If it were a wall there, the route would have to run through (0, 2), (1, 2) and (2, 2).
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(grid.marker('1'), grid.marker('2'), true)),
              (Cells{{0, 1}, {1, 2}, {2, 1}}));
}

TEST_F(PathSearchTest, DuringTheSimulationAStandingCharacterNextToTheStartBlocksItsCell) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    auto* other = engine::Object::Create("Other")->AddComponent<PlayerCharacter>();
    other->placeOnCell(grid.at(1, 0));
    // The same floor gives different answers by game state: the occupied neighbour cannot be
    // reached while moves are executed, but can be while a soldier is being selected. A cell
    // beyond it stays reachable in both cases.
    battle->state = GameManager::GameState::ExecutingMove;
    EXPECT_EQ(PathHelper::findPathAStar(grid.at(0, 0), grid.at(1, 0)), nullptr);
    EXPECT_NE(PathHelper::findPathAStar(grid.at(0, 0), grid.at(2, 0)), nullptr);
    battle->state = GameManager::GameState::SelectingSoldier;
    EXPECT_NE(PathHelper::findPathAStar(grid.at(0, 0), grid.at(1, 0)), nullptr);
}

TEST_F(PathSearchTest, BoundedSearchEndsAtTheFirstCellThatReachesTheBound) {
    AsciiGrid grid({"1.........2"});
    // With a bound the result may stop short of the target: it ends at (3, 0), the first cell 3
    // away, and is not null. Callers must look at the last cell to know whether the target was
    // reached.
    auto path = PathHelper::findPathAStar(grid.marker('1'), grid.marker('2'), false, 3.0f);
    EXPECT_EQ(cellsOf(path), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // A target 2 away is found before the bound matters.
    EXPECT_EQ(cellsOf(PathHelper::findPathAStar(grid.marker('1'), grid.at(2, 0), false, 3.0f)),
              (Cells{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(PathSearchTest, NoRouteAndTheMoverForms) {
    AsciiGrid grid({"1#2"});
    EXPECT_EQ(PathHelper::findPathAStar(grid.marker('1'), grid.marker('2')), nullptr);
    EXPECT_EQ(PathHelper::findPathAStar(grid.marker('1'), grid.at(1, 0)), nullptr);
    auto* mover = engine::Object::Create("Mover")->AddComponent<PlayerCharacter>();
    mover->placeOnCell(grid.marker('1'));
    mover->sight.directionOfView = 135;
    // The form taking a character starts the route with that character's direction of view instead
    // of 0.
    auto path = PathHelper::findPathAStar(*mover, grid.marker('1'), false);
    ASSERT_TRUE(path);
    EXPECT_EQ(stepsOf(*path), (Steps{{0, 0, 135.f}}));
    // This cell belongs to no grid slot: x = 40 lies far outside the three cells of the floor, and
    // the search answers null.
    GridCell stray;
    stray.xCoordinate = 40;
    EXPECT_EQ(PathHelper::findPathAStar(stray, grid.marker('1')), nullptr);
}

TEST_F(PathSearchTest, HeapSiftsOnlyOnStrictlySmallerKeys) {
    PathHelper::CellBinaryHeap heap(8, 8);
    heap.insert({2.0f, 0, 0, 0});
    heap.insert({2.0f, 1, 0, 0});
    heap.insert({1.0f, 2, 0, 0});
    heap.insert({2.0f, 3, 0, 0});
    heap.insert({3.0f, 4, 0, 0});
    std::vector<int> order;
    // Traced as an array whose root is refilled from the end: the cells now stand as 4, 2, 0, 3,
    // 1. Removing 4 brings up 1, which sinks below 2, giving 2, 1, 0, 3. Removing 2 brings up 3,
    // which stays above its equals, and removing 3 brings up 0.
    heap.updateCell(4, 0, 0.5f);
    while (!heap.isEmpty()) order.push_back(heap.removeTop().xCoord);
    // A lowered key rises; among the equal keys the sift order decides, never a later one jumping ahead of
    // its parent.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 0, 1}));
}

TEST_F(PathSearchTest, HeapRefusesCellsOutsideTheGridAndRemovingFromNothing) {
    // The second argument is what bounds x: x = 2 is refused here, while (1, 1) is accepted.
    PathHelper::CellBinaryHeap heap(4, 2);
    heap.insert({1.0f, 2, 0, 0});  // x beyond the width would alias cell (0, 1)
    heap.insert({1.0f, -1, 1, 0});
    EXPECT_TRUE(heap.isEmpty());
    // Removing from an empty heap yields an entry with a zero estimate, so isEmpty has to be asked
    // first to tell it from a real one.
    PathHelper::CellBinaryHeap::cellInfo none = heap.removeTop();
    EXPECT_EQ(none.totalDistanceEstimate, 0.0f);
    heap.insert({3.0f, 1, 1, 0});
    heap.updateCell(2, 0, 0.5f);  // names no cell: nothing changes
    EXPECT_EQ(heap.removeTop().totalDistanceEstimate, 3.0f);
}

// The searches read what admits a cell from the grid's compact mirror: every change to a cell must reach it,
// including a cell put into a slot after the grid was made.
TEST_F(PathSearchTest, CellChangesReachTheSearches) {
    AsciiGrid grid({"...", ".#.", "..."});
    GridCell& wall = grid.at(1, 1);
    // Dereferences the route without a check. That holds because the outer ring of cells stays
    // open throughout the test.
    auto route = [&] { return stepsOf(*PathHelper::findPathAStar(grid.at(1, 0), grid.at(1, 2))); };
    EXPECT_EQ(route().size(), 5u);  // around the wall, no corner cut
    wall.setPassableFlag(true);
    EXPECT_EQ(route(), (Steps{{1, 0, 0.f}, {1, 1, 0.f}, {1, 2, 0.f}}));
    wall.setPassableFlag(false);
    wall.setDoorFlag(true);
    EXPECT_EQ(route().size(), 3u);  // doors are always walkable

    auto replacement = std::make_unique<GridCell>();
    replacement->xCoordinate = 1;
    replacement->zCoordinate = 1;
    // The raw pointer is taken before the move, since the slot owns the cell afterwards.
    GridCell* fresh = replacement.get();
    grid.manager().grids[0].set(1, 1, std::move(replacement));
    EXPECT_EQ(route().size(), 5u);  // the new cell is not walkable
    fresh->setPassableFlag(true);
    EXPECT_EQ(route().size(), 3u);
    // The search writes its results to the cell now in the slot; the route enters it straight from
    // the start.
    EXPECT_EQ(fresh->pathfindingParent(), &grid.at(1, 0));
    // The cell that left the slot keeps its values apart from the grid.
    wall.setPathfindingStatus(-7);
    EXPECT_EQ(wall.pathfindingStatus(), -7);
    EXPECT_NE(fresh->pathfindingStatus(), -7);
}

TEST_F(PathSearchTest, GenerationMarksAdvanceByTwoPerSearch) {
    AsciiGrid grid({"..."});
    // The marks are static and carry over between tests, so they are checked relative to this
    // value.
    int open = PathHelper::openStatus;
    PathHelper::findPathAStar(grid.at(0, 0), grid.at(2, 0));
    // Steps of two keep the marks of different searches apart without clearing the cells: after a
    // search with 10 and 11 the next one uses 12 and 13, and marks left on cells match neither.
    EXPECT_EQ(PathHelper::openStatus, open + 2);
    EXPECT_EQ(PathHelper::closedStatus, PathHelper::openStatus + 1);
    EXPECT_EQ(PathHelper::startCell, &grid.at(0, 0));
    GameManager::clearStaticVariables();
    EXPECT_EQ(PathHelper::openCellHeap, nullptr);
    // Clearing the statics drops the heap but keeps the counter; starting it over could make old
    // marks on cells look current.
    EXPECT_EQ(PathHelper::openStatus, open + 2);
}

}  // namespace
