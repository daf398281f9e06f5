/*
 * Checks how grid cells are looked up, measured and searched, on small levels drawn as text. Each
 * test draws an AsciiGrid, adds the rooms, battle or characters its query depends on, and then
 * asks a cell or the manager for an answer. The searches spread outward from one cell, paying 1
 * for a straight step and about 1.414 for a diagonal, so the distance limits are picked to fall
 * between two path lengths. The first text row has the highest z. Rooms and the game mode are
 * static state, so they are set before the search that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Goes through a set, so a comparison ignores the order in which a search found its cells. A null
// cell in the list would be dereferenced.
Cells coordinatesOf(const std::vector<GridCell*>& cells) {
    Cells out;
    for (GridCell* c : cells) out.insert({c->xCoordinate, c->zCoordinate});
    return out;
}

class GridQueriesTest : public GridTest {};

TEST_F(GridQueriesTest, GetCellGivesNoneOutsideTheGrid) {
    // Six characters by four rows, so x runs 0 to 5 and z runs 0 to 3; the lookups below step just
    // past each edge.
    AsciiGrid grid(std::vector<std::string>(4, "......"));
    GridManager& m = grid.manager();
    EXPECT_EQ(m.getCell(-1, 0), nullptr);
    EXPECT_EQ(m.getCell(6, 0), nullptr);
    EXPECT_EQ(m.getCell(0, 4), nullptr);
    EXPECT_EQ(m.getCell(0, -1), nullptr);
    // The cell with the highest x and z is stored last.
    EXPECT_EQ(m.getCell(5, 3), m.grid().cells->back());
    EXPECT_EQ(m.getCell(engine::Vector2{2.4f, 3.0f}), &grid.at(2, 3));
    EXPECT_EQ(grid.at(0, 0).leftCell(), nullptr);
    EXPECT_EQ(grid.at(5, 3).upRightCell(), nullptr);
    EXPECT_EQ(grid.at(2, 2).downLeftCell(), &grid.at(1, 1));
}

TEST_F(GridQueriesTest, WorldPointsAndTheCellUnderAPoint) {
    AsciiGrid grid(std::vector<std::string>(10, ".........."));
    EXPECT_EQ(grid.at(4, 7).position(), (engine::Vector3{4, -0.5f, 7}));
    GridManager& m = grid.manager();
    EXPECT_EQ(m.closestCell({4.4f, 3, 6.6f}), &grid.at(4, 7));
    // A point halfway between two cells goes to the even index: 2.5 gives 2 and 3.5 gives 4. A
    // change to plain rounding up would break the first of these.
    EXPECT_EQ(m.closestCell({2.5f, 0, 0}), &grid.at(2, 0));
    EXPECT_EQ(m.closestCell({3.5f, 0, 0}), &grid.at(4, 0));
    // -0.6 rounds to -1, which is off the grid; -0.4 would still have belonged to column 0.
    EXPECT_EQ(m.closestCell({-0.6f, 0, 0}), nullptr);

    // A grid placed elsewhere with larger cells.
    GridManager::Grid& g = m.grids[0];
    // A cell's position is the first cell's position plus index times cell size, so (1, 2) lies at
    // 10 + 1 * 2 = 12 and 20 + 2 * 2 = 24.
    g.firstCellPosition = {10, -0.5f, 20};
    g.cellSize = 2;
    EXPECT_EQ(grid.at(1, 2).position(), (engine::Vector3{12, -0.5f, 24}));
    // The way back divides before rounding: (12.9 - 10) / 2 = 1.45 gives 1, and (25.1 - 20) / 2 =
    // 2.55 gives 3.
    EXPECT_EQ(m.closestCell({12.9f, 0, 25.1f}), &grid.at(1, 3));
}

TEST_F(GridQueriesTest, HeadingsAndDistancesBetweenCells) {
    AsciiGrid grid(std::vector<std::string>(5, "....."));
    GridCell& o = grid.at(1, 1);
    struct Case {
        int x, z;
        float angle;
    };
    // Headings run clockwise from +z, so +x is 90 and -x is 270 rather than -90. A cell asked to
    // face itself answers 0.
    for (Case c :
         {Case{2, 2, 45}, Case{0, 1, 270}, Case{1, 0, 180}, Case{1, 1, 0}, Case{2, 1, 90}, Case{1, 2, 0}})
        EXPECT_FLOAT_EQ(o.angleToFaceCell(grid.at(c.x, c.z)), c.angle) << c.x << "," << c.z;
    EXPECT_FLOAT_EQ(GridCell::LinearDistanceBetweenCells(grid.at(0, 0), grid.at(3, 4)), 5);
    EXPECT_EQ(GridCell::LinearDistanceBetweenCells(grid.at(0, 0), grid.at(1, 1)), 1.41421354f);
}

TEST_F(GridQueriesTest, ReachableCellsStopAtTheDistanceAndNeedBothSidesForADiagonal) {
    AsciiGrid open(std::vector<std::string>(5, "....."));
    open.addRoom({{0, 0, 4, 4}});
    // 1.5 covers one straight step (1) or one diagonal (1.414) but not two straight steps (2),
    // which leaves the 3 by 3 block. The start is part of the result and comes first.
    auto ring = open.at(2, 2).reachableCells(1.5f);
    ASSERT_EQ(ring.size(), 9u);
    EXPECT_EQ(ring.front(), &open.at(2, 2));
    EXPECT_FLOAT_EQ(open.at(3, 3).pathfindingDistanceSoFar(), 1.41421354f);
    // Every reached cell carries the flood's closed mark; the cells beyond the distance do not.
    for (GridCell* cell : ring) EXPECT_TRUE(PathHelper::isClosed(*cell)) << cell->ToString();
    EXPECT_FALSE(PathHelper::isClosed(open.at(4, 4)));
    // At exactly 1 the limit is inclusive: the start and its four straight neighbours remain, the
    // diagonals drop out.
    EXPECT_EQ(open.at(2, 2).reachableCells(1.0f).size(), 5u);

    // Runs the fixture's teardown and setup by hand, so that the second grid begins from fresh
    // fixture state within the same test.
    GridTest::TearDown();
    GridTest::SetUp();
    // With a wall to the right, neither right-hand diagonal can be entered in one step.
    AsciiGrid grid({".....", ".....", "..1#.", ".....", "....."});
    grid.addRoom({{0, 0, 4, 4}});
    EXPECT_EQ(coordinatesOf(grid.marker('1').reachableCells(1.5f)),
              (Cells{{2, 2}, {2, 3}, {2, 1}, {1, 2}, {1, 3}, {1, 1}}));
}

TEST_F(GridQueriesTest, ReachableCellsSkipCellsOutsideRoomsExceptTheExtractionZone) {
    AsciiGrid grid({"1....", "....."});
    grid.addRoom({{0, 0, 2, 1}});
    // A distance of 10 would cover the whole drawing, so only the room's edge at column 2 can be
    // what stops the search.
    EXPECT_EQ(coordinatesOf(grid.marker('1').reachableCells(10)),
              (Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));

    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    Zone* exit = engine::Object::Create("Exit")->AddComponent<Zone>();
    exit->bottomLeftCellVec = {{3, 0}};
    exit->upperRightCellVec = {{3, 1}};
    battle->extractionZone = exit;
    // The mode is static, so it is set on the class and not on the battle object.
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    auto withZone = coordinatesOf(grid.marker('1').reachableCells(10));
    EXPECT_TRUE(withZone.count({3, 0}) && withZone.count({3, 1}));
    // (4, 0) touches the zone but lies in neither the zone nor a room, so passing through the zone
    // does not open up what is behind it.
    EXPECT_FALSE(withZone.count({4, 0}));
}

TEST_F(GridQueriesTest, OnlyClosedDoorsListsDoorsBetweenTwoRooms) {
    // The marker is at x 1, the closed door at 3, the open door at 6 and the locked door at 8. The
    // rooms cover the floor between them, and the doors themselves belong to none.
    AsciiGrid grid({"#########", "#1.D..O.L", "#########"});
    grid.addRoom({{1, 1, 2, 1}});
    grid.addRoom({{4, 1, 5, 1}});
    grid.addRoom({{7, 1, 7, 1}});
    // The closed door joins two rooms; the open one is passed through; the locked one leads outside.
    auto doors = grid.marker('1').reachableCells(20, true, false);
    EXPECT_EQ(coordinatesOf(doors), (Cells{{3, 1}}));
    // A search may also begin on a door cell, which then leads its own result.
    auto fromDoor = grid.at(3, 1).reachableCells(20, true, false);
    EXPECT_EQ(fromDoor.front(), &grid.at(3, 1));
}

TEST_F(GridQueriesTest, NearestUnclaimedAndUnoccupiedCells) {
    AsciiGrid grid({"#####", "#12.#", "#####"});
    grid.addRoom({{1, 1, 2, 1}});
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    // A claim is held as a turn number, so the battle gets its current turn before anything is
    // claimed.
    battle->currentTurn = 2;
    GridCell& start = grid.marker('1');
    EXPECT_EQ(start.nearestUnclaimedCell(), &start);
    start.claim();
    EXPECT_EQ(start.nearestUnclaimedCell(), &grid.marker('2'));
    grid.marker('2').claim();
    // (3, 1) lies in no room, so the search gives up and hands back the start.
    EXPECT_EQ(start.nearestUnclaimedCell(), &start);

    // Claims and occupants are separate: both cells are claimed by now, yet the start still counts
    // as unoccupied until a character is placed on it.
    EXPECT_EQ(start.nearestUnoccupiedCell(), &start);
    auto* soldier = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
    soldier->placeOnCell(start);
    EXPECT_EQ(start.nearestUnoccupiedCell(), &grid.marker('2'));
}

TEST_F(GridQueriesTest, RoomsOfCellsAndRevivableComrades) {
    AsciiGrid grid({"1...", "...."});
    Room& first = grid.addRoom({{0, 0, 2, 1}});
    Room& second = grid.addRoom({{2, 0, 3, 1}});
    // Column 2 lies in both rooms. The room that comes first in the list wins, which the reversed
    // list below confirms.
    EXPECT_EQ(grid.at(2, 1).MyRoom(), &first);
    EXPECT_EQ(grid.at(3, 1).MyRoom(), &second);
    Room::setAllRooms(std::vector<Room*>{&second, &first});
    EXPECT_EQ(grid.at(2, 1).MyRoom(), &second);

    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    auto* down = engine::Object::Create("Down")->AddComponent<PlayerCharacter>();
    down->placeOnCell(grid.at(3, 0));
    down->life.myCondition = Character::condition::dbno;
    battle->playerCharacters = {down};
    // From (0, 1) to (3, 0) the shortest way is two straight steps and one diagonal, 3.414. A
    // limit of 3.5 reaches the downed soldier and 3.3 does not.
    EXPECT_EQ(grid.marker('1').reachableGuysToRevive(3.5f), (std::vector<GridCell*>{&grid.at(3, 0)}));
    EXPECT_TRUE(grid.marker('1').reachableGuysToRevive(3.3f).empty());
}

// A bomb still in fog admits the diagonals beside it, but no search may step into its cell.
TEST_F(GridQueriesTest, NearestCellSearchesAndTheReviveFloodNeverEnterAHiddenBomb) {
    // The marker 1 is at (1, 2), the bomb goes on the h at (2, 2), 3 is at (3, 2) and 2 is at (1,
    // 1).
    AsciiGrid grid({"#####", "#1h3#", "#2..#", "#####"});
    grid.addRoom({{1, 1, 3, 2}});
    GridCell& bomb = grid.at(2, 2);
    bomb.setBombFlag(true);
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    battle->currentTurn = 1;
    GridCell& start = grid.marker('1');
    start.claim();
    grid.marker('2').claim();
    // The bomb's cell is unclaimed and only 1 away, nearer than the diagonal at 1.414, so this
    // answer shows that it was passed over.
    EXPECT_EQ(start.nearestUnclaimedCell(), &grid.at(2, 1)) << "the diagonal past the bomb";

    auto* first = engine::Object::Create("First")->AddComponent<PlayerCharacter>();
    first->placeOnCell(start);
    auto* second = engine::Object::Create("Second")->AddComponent<PlayerCharacter>();
    second->placeOnCell(grid.marker('2'));
    EXPECT_EQ(start.nearestUnoccupiedCell(), &grid.at(2, 1));

    // The downed soldier at 3 is 2 cells away through the bomb and 2.83 around it.
    second->life.myCondition = Character::condition::dbno;
    second->placeOnCell(grid.marker('3'));
    battle->playerCharacters = {second};
    EXPECT_TRUE(start.reachableGuysToRevive(2.5f).empty());
    EXPECT_EQ(start.reachableGuysToRevive(3), (std::vector<GridCell*>{&grid.marker('3')}));
    // The soldier was moved from one cell to another above; both checks confirm that no stale
    // occupant or reference was left behind.
    EXPECT_EQ(grid.manager().Validate(), std::vector<std::string>{});
    EXPECT_EQ(battle->Validate(), std::vector<std::string>{});
}

TEST_F(GridQueriesTest, CellObjectsLeadBackToTheirCell) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    GridCellWorld* world = engine::Object::Create("Wall")->AddComponent<GridCellWorld>();
    // No cell coordinates have been cached on the object yet, so there is no cell to lead back to.
    EXPECT_EQ(world->AssociatedGridCell(), nullptr);
    EXPECT_EQ(world->MyGridCell({1.2f, 0, 2.1f}), &grid.at(1, 2));
    EXPECT_EQ(world->MyGridCell({7, 0, 0}), nullptr);
    world->xCoordCache = 2;
    world->zCoordCache = 0;
    // Cached coordinates win over the point passed in, which by itself would still round to (1,
    // 2).
    EXPECT_EQ(world->MyGridCell({1.2f, 0, 2.1f}), &grid.at(2, 0));
}

}  // namespace
