/*
 * Checks LineHelper's walk over the cells between two grid cells, along with its answers on
 * blocked shots, direct paths, cover and view angles. Hand-written tables fix the visiting order
 * for a few lines, exactCellsOnLine works out the expected set of cells for thousands more, and
 * shotBlocked is then held against the walk's own blocked flag for every pair of cells on a wide
 * floor. The floors are drawn as rows of characters, the last row being z = 0, and the digits in
 * them are found again through marker().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Offsets = std::vector<std::pair<int, int>>;

std::vector<std::string> openFloor(int size) {
    return std::vector<std::string>(size_t(size), std::string(size_t(size), '.'));
}

class LineWalkTest : public GridTest {};

// The target is an offset from the origin cell. The expected offsets are in visiting order and
// leave out the origin, so a walk to its own cell expects an empty list.
struct WalkCase {
    int tx, tz;
    Offsets expected;
};

TEST_F(LineWalkTest, CellsTraversedVisitsCellsInTheFixedOrder) {
    AsciiGrid grid(openFloor(13));
    const int ox = 6, oz = 6;
    // Cells the line merely touches count too. Towards (2, 1) it passes x = 1 at z = 0.5, the edge
    // shared by (1, 0) and (1, 1), so both are listed. Towards (3, 1) it runs through the corner
    // at (1.5, 0.5): the cell across, (2, 1), comes first, then the sides (1, 1) and (2, 0).
    const std::vector<WalkCase> cases = {
        {0, 3, {{0, 1}, {0, 2}, {0, 3}}},
        {3, 0, {{1, 0}, {2, 0}, {3, 0}}},
        {0, 0, {}},
        {2, 2, {{1, 1}, {0, 1}, {1, 0}, {2, 2}, {1, 2}, {2, 1}}},
        {2, 1, {{1, 1}, {1, 0}, {2, 1}}},
        {3, 1, {{1, 0}, {2, 1}, {1, 1}, {2, 0}, {3, 1}}},
        {1, 3, {{0, 1}, {1, 2}, {1, 1}, {0, 2}, {1, 3}}},
        {5, 2, {{1, 0}, {2, 1}, {1, 1}, {3, 1}, {4, 2}, {4, 1}, {5, 2}}},
        {-2, 1, {{-1, 1}, {-1, 0}, {-2, 1}}},
        {2, -1, {{1, -1}, {1, 0}, {2, -1}}},
        {0, -3, {{0, -1}, {0, -2}, {0, -3}}},
        {-3, 0, {{-1, 0}, {-2, 0}, {-3, 0}}},
    };
    for (const WalkCase& c : cases) {
        Offsets got;
        for (GridCell* cell : LineHelper::CellsTraversed(grid.at(ox, oz), grid.at(ox + c.tx, oz + c.tz)))
            got.push_back({cell->xCoordinate - ox, cell->zCoordinate - oz});
        // The vectors are compared element by element, so the right cells in another order still
        // fail.
        EXPECT_EQ(got, c.expected) << "walk to (" << c.tx << "," << c.tz << ")";
    }
}

TEST_F(LineWalkTest, WallsBesideACornerBlockTheDiagonalButHalfCoverNeverBlocks) {
    struct Case {
        std::vector<std::string> rows;
        bool blocked;
    };
    const std::vector<Case> cases = {
        {{"..2", ".#.", "1.."}, true},   // the wall is on the diagonal itself
        {{"...", "#2.", "1.."}, true},   // a wall on one side of the corner
        {{"...", ".2.", "1#."}, true},   // on the other side
        {{"...", ".2.", "1h."}, false},  // half cover beside the corner
        {{"..2", ".h.", "1.."}, false},  // half cover on the line
        {{"..2", ".D.", "1.."}, true},   // a closed door
        {{"..2", ".O.", "1.."}, false},  // an open one
    };
    for (const Case& c : cases) {
        // Every layout builds its own grid, so the fixture is taken down and set up again first;
        // otherwise the grid of the previous case would still be part of the scene.
        GridTest::TearDown();
        GridTest::SetUp();
        AsciiGrid grid(c.rows);
        EXPECT_EQ(LineHelper::shotBlocked(grid.marker('1'), grid.marker('2')), c.blocked) << c.rows[1];
    }
}

TEST_F(LineWalkTest, DirectPathNeedsEveryCellPassable) {
    AsciiGrid grid({"1.h.2", ".....", "3...4"});
    // Half cover stops a direct path in both directions, although it lets shots through.
    EXPECT_FALSE(LineHelper::directPath(grid.marker('1'), grid.marker('2')));
    EXPECT_FALSE(LineHelper::directPath(grid.marker('2'), grid.marker('1')));
    EXPECT_TRUE(LineHelper::directPath(grid.marker('3'), grid.marker('4')));
    // A cell has no direct path to itself: false here does not mean that something is in the way.
    EXPECT_FALSE(LineHelper::directPath(grid.marker('3'), grid.marker('3')));
    // (0, 1) lies between markers 3 and 1. With height 1 and no passage it behaves like half
    // cover: the path is refused both ways while the shot stays open.
    grid.at(0, 1).setHeightValue(1);
    grid.at(0, 1).setPassableFlag(false);
    EXPECT_FALSE(LineHelper::directPath(grid.marker('3'), grid.marker('1')));
    EXPECT_FALSE(LineHelper::directPath(grid.marker('1'), grid.marker('3')));
    EXPECT_FALSE(LineHelper::shotBlocked(grid.marker('1'), grid.marker('3')));
}

TEST_F(LineWalkTest, CoverCountsOnlyNextToTheTargetOnTheShootersSide) {
    AsciiGrid grid({"1.h2.h", "3t.4..", "5h.6.."});
    EXPECT_TRUE(LineHelper::shotThroughCover(grid.marker('1'), grid.marker('2')));
    // The half cover beside marker 2 counts for the plain question but not for the moving one; the
    // 't' cell beside marker 3 counts for both the moving and the three-quarters question.
    EXPECT_FALSE(LineHelper::shotThroughCoverMoving(grid.marker('1'), grid.marker('2')));
    EXPECT_TRUE(LineHelper::shotThroughCoverMoving(grid.marker('4'), grid.marker('3')));
    // The half cover at (1, 0) is next to 5 but two cells from 6; the one at (5, 2) lies behind (4, 2).
    EXPECT_TRUE(LineHelper::shotThroughCover(grid.marker('6'), grid.marker('5')));
    EXPECT_FALSE(LineHelper::shotThroughCover(grid.marker('5'), grid.marker('6')));
    // The target (4, 2) has half cover at (5, 2), but on its far side, and the one at (2, 2) is
    // two cells away, so neither counts.
    EXPECT_FALSE(LineHelper::shotThroughCover(grid.at(0, 2), grid.at(4, 2)));
    EXPECT_TRUE(LineHelper::shotThroughThreeQuartersCover(grid.at(5, 1), grid.marker('3')));
    EXPECT_FALSE(LineHelper::shotThroughCover(grid.marker('2'), grid.marker('2')));
}

TEST_F(LineWalkTest, AngleTests) {
    // Angles are wrapped before the test, and the secondary range runs from just above 135 up to
    // and including 315: -45 counts as 315 and is in, -225 counts as 135 and is out, 400 counts as
    // 40.
    for (auto [angle, secondary] : std::vector<std::pair<float, bool>>{
             {135, false}, {135.5f, true}, {315, true}, {-45, true}, {-225, false}, {400, false}, {0, false}})
        EXPECT_EQ(LineHelper::isSecondaryDoorDirection(angle), secondary) << angle;

    AsciiGrid grid(std::vector<std::string>(3, "..."));
    GridCell& c = grid.at(1, 1);
    struct Facing {
        float view;
        int x, z;
    };
    // The view is rounded down to a multiple of 45, not to the nearest one: 44 still faces (1, 2),
    // and 170 becomes 135 and faces (2, 0). Zero points towards greater z and 90 towards greater
    // x.
    for (Facing f :
         {Facing{44, 1, 2}, Facing{45, 2, 2}, Facing{-10, 0, 2}, Facing{360, 1, 2}, Facing{100, 2, 1},
          Facing{170, 2, 0}, Facing{200, 1, 0}, Facing{260, 0, 0}, Facing{300, 0, 1}})
        EXPECT_EQ(LineHelper::cellDirectlyFacing(c, f.view), &grid.at(f.x, f.z)) << f.view;
    // 200 rounds down to 180, towards z = -1, which is off the grid, so callers must expect null
    // at the border.
    EXPECT_EQ(LineHelper::cellDirectlyFacing(grid.at(0, 0), 200), nullptr);

    // The gap between the first two angles is taken the short way round, and the limit itself is
    // still in view: 305 and 35 are both 45 away from 350, while 36 is 46 away.
    EXPECT_FALSE(LineHelper::isAngleOutOfView(0, 350, 45));
    EXPECT_TRUE(LineHelper::isAngleOutOfView(200, 350, 45));
    EXPECT_FALSE(LineHelper::isAngleOutOfView(305, 350, 45));
    EXPECT_FALSE(LineHelper::isAngleOutOfView(35, 350, 45));
    EXPECT_TRUE(LineHelper::isAngleOutOfView(36, 350, 45));
    EXPECT_FALSE(LineHelper::isAngleOutOfView(-20, 10, 45));
    EXPECT_TRUE(LineHelper::isAngleOutOfView(100, 10, 45));
}

TEST_F(LineWalkTest, StopsAtBlockersAndAtTheDistanceLimit) {
    AsciiGrid grid({"1..#..2"});
    bool blocked = false;
    auto none = LineHelper::CellsTraversed(grid.marker('1'), grid.marker('2'), true, blocked);
    EXPECT_TRUE(blocked);
    // A blocked walk asked for with true hands back no cells at all, not even the two open ones
    // before the wall.
    EXPECT_TRUE(none.empty());
    auto near =
        LineHelper::CellsTraversed(grid.marker('1'), grid.marker('2'), false, blocked, true, 2.0f, false);
    // The flag was left true by the call above, so this also shows that a walk writes it when
    // nothing blocks. The limit of 2 ends the walk one cell short of the wall.
    EXPECT_FALSE(blocked);
    EXPECT_EQ(near.size(), 2u);
    grid.at(2, 0).setHeightValue(1);
    grid.at(2, 0).setPassableFlag(false);
    auto half =
        LineHelper::CellsTraversedBlockedByHalfCover(grid.marker('1'), grid.marker('2'), false, blocked);
    EXPECT_TRUE(blocked);
    // Only (1, 0) comes before the half cover now standing at (2, 0); with false the cells ahead
    // of the blocker are kept.
    EXPECT_EQ(half.size(), 1u);
}

// The cells whose closed squares meet the segment between the two centres, origin excluded, decided on
// doubled integer coordinates: a cell's square is [2x - 1, 2x + 1] by [2z - 1, 2z + 1].
Offsets exactCellsOnLine(int dx, int dz) {
    Offsets cells;
    // The cross product of the line's direction and a point: zero on the line, otherwise its sign
    // tells the side.
    auto side = [&](int px, int pz) { return int64_t(dx) * pz - int64_t(dz) * px; };
    for (int x = std::min(0, dx) - 1; x <= std::max(0, dx) + 1; ++x)
        for (int z = std::min(0, dz) - 1; z <= std::max(0, dz) + 1; ++z) {
            // Drops squares outside the segment's bounding box, which the side test alone would
            // accept where the line runs on past its ends. With dx = 3, the square of x = 4 starts
            // at 7, beyond 6.
            if ((x == 0 && z == 0) || 2 * x + 1 < 2 * std::min(0, dx) || 2 * x - 1 > 2 * std::max(0, dx) ||
                2 * z + 1 < 2 * std::min(0, dz) || 2 * z - 1 > 2 * std::max(0, dz))
                continue;
            // A corner exactly on the line counts for both sides, which is how a mere touch is
            // included. For the line to (1, 1), cell (1, 0) has corner values -2, 0, -4 and -2,
            // and the 0 sets both flags.
            bool above = false, below = false;
            for (int cx : {2 * x - 1, 2 * x + 1})
                for (int cz : {2 * z - 1, 2 * z + 1}) {
                    above = above || side(cx, cz) >= 0;
                    below = below || side(cx, cz) <= 0;
                }
            if (above && below) cells.push_back({x, z});
        }
    // The loops yield the cells by rising x, then z. That is also how pairs sort, so the caller
    // sorts only its walks.
    return cells;
}

TEST_F(LineWalkTest, EveryWalkMeetsExactlyTheCellsOnItsLineInEitherDirection) {
    const int radius = 24, size = 2 * radius + 1;
    AsciiGrid grid(openFloor(size));
    GridCell& centre = grid.at(radius, radius);
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dz = -radius; dz <= radius; ++dz) {
            if (dx == 0 && dz == 0) continue;
            GridCell& other = grid.at(radius + dx, radius + dz);
            Offsets out, back;
            for (GridCell* c : LineHelper::CellsTraversed(centre, other))
                out.push_back({c->xCoordinate - radius, c->zCoordinate - radius});
            // The walk back is measured from its own start, so it is compared with the exact cells
            // of the negated offset.
            for (GridCell* c : LineHelper::CellsTraversed(other, centre))
                back.push_back({c->xCoordinate - other.xCoordinate, c->zCoordinate - other.zCoordinate});
            for (Offsets* walk : {&out, &back}) std::sort(walk->begin(), walk->end());
            // Since the lists are compared whole, a cell visited twice fails just as a missing one
            // does.
            ASSERT_EQ(out, exactCellsOnLine(dx, dz)) << "walk to (" << dx << "," << dz << ")";
            ASSERT_EQ(back, exactCellsOnLine(-dx, -dz)) << "walk back from (" << dx << "," << dz << ")";
        }
}

TEST_F(LineWalkTest, AShotGrazingAWallCornerIsBlockedBothWays) {
    // The line between the markers passes through (4.5, 0.5), the lower right corner of the wall
    // at (4, 1), and touches the wall nowhere else.
    AsciiGrid grid({"....#...2", ".1......."});
    EXPECT_TRUE(LineHelper::shotBlocked(grid.marker('2'), grid.marker('1')));
    EXPECT_TRUE(LineHelper::shotBlocked(grid.marker('1'), grid.marker('2')));
    // The corner cells are listed in the walk's fixed order: the cell across the corner, then both sides.
    Offsets got;
    for (GridCell* c : LineHelper::CellsTraversed(grid.marker('2'), grid.marker('1')))
        got.push_back({c->xCoordinate, c->zCoordinate});
    EXPECT_EQ(got, (Offsets{{7, 1}, {6, 1}, {5, 1}, {4, 0}, {5, 0}, {4, 1}, {3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(LineWalkTest, ShotBlockedAgreesWithTheWalkNearAndBeyondItsTableOfLines) {
    // Walls, closed and open doors and half cover scattered over a floor wider than the 64 cells the shot
    // test keeps lines for, so both its ways of answering meet every kind of cell.
    std::vector<std::string> rows(9, std::string(70, '.'));
    const char kinds[] = {'#', 'D', 'O', 'h'};
    // Each row gets an obstacle every 11 cells. In row 0 they stand at x = 0, 11, 22 and 33 and
    // are '#', 'h', 'O' and 'D'.
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 70; ++x)
            if ((x * 7 + z * 13) % 11 == 0) rows[size_t(z)][size_t(x)] = kinds[(x + z) % 4];
    AsciiGrid grid(rows);
    int blockedShots = 0;
    for (int ax = 0; ax < 70; ++ax)
        for (int az = 0; az < 9; ++az)
            for (int bx = 0; bx < 70; ++bx)
                for (int bz = 0; bz < 9; ++bz) {
                    GridCell& a = grid.at(ax, az);
                    GridCell& b = grid.at(bx, bz);
                    bool walked = false;
                    LineHelper::CellsTraversed(a, b, true, walked);
                    // A shot from a cell at itself must never be blocked, whatever flag the walk
                    // reports, for instance on a wall cell.
                    ASSERT_EQ(LineHelper::shotBlocked(a, b), walked && &a != &b)
                        << "(" << ax << "," << az << ") to (" << bx << "," << bz << ")";
                    blockedShots += walked;
                }
    // Without a single blocked shot the comparison above could pass by both sides always saying
    // no.
    EXPECT_GT(blockedShots, 0);
}

}  // namespace
