#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/FieldOfViewHelper.h"
#include "grid/GridCell.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

Cells coordinatesOf(const std::vector<GridCell*>& cells) {
    Cells out;
    for (GridCell* c : cells) out.insert({c->xCoordinate, c->zCoordinate});
    return out;
}

bool sees(const std::vector<GridCell*>& cells, int x, int z) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](GridCell* c) { return c->xCoordinate == x && c->zCoordinate == z; });
}

std::vector<std::string> openFloor(int size) {
    return std::vector<std::string>(size_t(size), std::string(size_t(size), '.'));
}

class FieldOfViewTest : public GridTest {};

TEST_F(FieldOfViewTest, WideConesCoverEveryOctantWhateverTheFacing) {
    AsciiGrid grid(openFloor(9));
    GridCell& centre = grid.at(4, 4);
    Cells all;
    for (int x = 0; x < 9; ++x)
        for (int z = 0; z < 9; ++z) all.insert({x, z});
    struct Case {
        int halfAngle;
        float facing;
    };
    // 180 always covers the circle; 90 and more does too when both edges fall in one octant.
    for (Case c : {Case{180, 0}, Case{180, 123}, Case{180, -40}, Case{175, 20}, Case{170, 300}}) {
        auto seen = FieldOfViewHelper::visibleCells(centre, nullptr, c.halfAngle, c.facing, kUnlimited);
        EXPECT_EQ(coordinatesOf(seen), all) << c.halfAngle << " facing " << c.facing;
        EXPECT_EQ(coordinatesOf(seen).size(), seen.size()) << "no cell twice";
    }
}

TEST_F(FieldOfViewTest, ConeEdgesOnOctantBordersAndNarrowCones) {
    AsciiGrid grid(openFloor(11));
    GridCell& viewer = grid.at(5, 5);
    // Facing 0 with half-angle 45: octants 7 and 0 whole, nothing beyond the diagonals.
    Cells expected{{5, 5}};
    for (int dz = 1; dz <= 5; ++dz)
        for (int dx = -dz; dx <= dz; ++dx) expected.insert({5 + dx, 5 + dz});
    EXPECT_EQ(coordinatesOf(FieldOfViewHelper::visibleCells(viewer, nullptr, 45, 0, kUnlimited)), expected);

    // Half-angle 10 facing 20 lies inside octant 0: slopes 10/45 to 30/45 of it.
    auto narrow = FieldOfViewHelper::visibleCells(viewer, nullptr, 10, 20, kUnlimited);
    EXPECT_TRUE(sees(narrow, 6, 8));   // centre slope 1.5 / 4
    EXPECT_FALSE(sees(narrow, 5, 8));  // 0.5 / 4, below the cone
    EXPECT_FALSE(sees(narrow, 8, 8));  // 3.5 / 4, above it
    EXPECT_TRUE(sees(narrow, 5, 5));   // the own cell always
}

TEST_F(FieldOfViewTest, WallsAndClosedDoorsHideWhatLiesBehindButCoverDoesNot) {
    struct Case {
        char between;
        bool behindSeen;
        bool betweenReported;
    };
    for (Case c : {Case{'h', true, false}, Case{'t', true, false}, Case{'#', false, false},
                   Case{'O', true, true}, Case{'B', true, true}, Case{'D', false, false},
                   Case{'L', false, false}, Case{'W', false, false}, Case{'p', true, true}}) {
        GridTest::TearDown();
        GridTest::SetUp();
        std::string row = "..1.X..";
        row[4] = c.between;
        AsciiGrid grid({".......", row, "......."});
        auto seen = FieldOfViewHelper::visibleCells(grid.marker('1'), nullptr, 180, 90, kUnlimited);
        EXPECT_EQ(sees(seen, 5, 1), c.behindSeen) << c.between;
        EXPECT_EQ(sees(seen, 6, 1), c.behindSeen) << c.between;
        EXPECT_EQ(sees(seen, 4, 1), c.betweenReported) << c.between;
    }
}

TEST_F(FieldOfViewTest, ViewerAtTheGridEdgeWithUnlimitedRange) {
    AsciiGrid grid(openFloor(6));
    auto seen = FieldOfViewHelper::visibleCells(grid.at(0, 0), nullptr, 180, 0, kUnlimited);
    EXPECT_EQ(seen.size(), 36u);
    auto limited = FieldOfViewHelper::visibleCells(grid.at(0, 0), nullptr, 180, 0, 2);
    EXPECT_TRUE(sees(limited, 2, 0));
    EXPECT_TRUE(sees(limited, 1, 1));
    EXPECT_FALSE(sees(limited, 2, 2));  // 2.83 cells away
}

TEST_F(FieldOfViewTest, LeaningViewerLooksFromBeyondTheCorner) {
    // The viewer at 1 leans to the east cell; the scan cell is diagonally up-right of him.
    AsciiGrid grid(
        {".......", ".......", ".......", ".......", ".......", ".......", ".......", "#1.....", "......."});
    GridCell& own = grid.marker('1');
    GridCell& lean = grid.at(2, 1);
    EXPECT_EQ(FieldOfViewHelper::viewingGridCell(&lean, own, 30), &grid.at(2, 2));
    EXPECT_EQ(FieldOfViewHelper::viewingGridCell(&lean, own, 90), nullptr);
    EXPECT_EQ(FieldOfViewHelper::viewingGridCell(nullptr, own, 30), nullptr);

    auto seen = FieldOfViewHelper::visibleCells(own, &lean, 40, 30, kUnlimited);
    EXPECT_TRUE(sees(seen, 1, 1));
    EXPECT_TRUE(sees(seen, 2, 1));
    EXPECT_TRUE(sees(seen, 2, 2));
    EXPECT_TRUE(sees(seen, 3, 4));
    // The cone reaches into octant 7 (bearings 350 to 360), which a lean to +x does not look into.
    EXPECT_FALSE(sees(seen, 0, 8));
    EXPECT_TRUE(sees(FieldOfViewHelper::visibleCells(own, nullptr, 40, 30, kUnlimited), 0, 8));
}

TEST_F(FieldOfViewTest, ScanCellOnCoverIsNotReportedButOwnAndLeanCellsAre) {
    AsciiGrid grid({"....", ".1..", "...."});
    GridCell& own = grid.marker('1');
    GridCell& lean = grid.at(2, 1);
    grid.at(2, 2).setHeightValue(1);  // the scan cell for a lean to +x facing north
    auto seen = FieldOfViewHelper::visibleCells(own, &lean, 30, 10, kUnlimited);
    EXPECT_TRUE(sees(seen, 1, 1));
    EXPECT_TRUE(sees(seen, 2, 1));
    EXPECT_FALSE(sees(seen, 2, 2));
}

TEST_F(FieldOfViewTest, GrenadeTargetsAddWhatTheLeanCellsSeeAlongTheWall) {
    // Behind the corner at 1 a thrower cannot see the corridor to the east beyond the wall; leaning out
    // at the north-east diagonal adds it.
    AsciiGrid grid({"........", "........", ".1#.....", "..#....."});
    GridCell& thrower = grid.marker('1');
    auto direct = FieldOfViewHelper::visibleCells(thrower, nullptr, 180, 0, 10);
    auto targets = FieldOfViewHelper::cellsCanThrowTo(thrower, 10);
    EXPECT_FALSE(sees(direct, 4, 1));
    EXPECT_TRUE(sees(targets, 4, 1));
    EXPECT_EQ(std::vector<GridCell*>(targets.begin(), targets.begin() + long(direct.size())), direct);
    EXPECT_EQ(coordinatesOf(targets).size(), targets.size());
}

// Whether the straight line between the centres of two cells meets a wall square: its inside only, or
// also its edges and corners when `touching`.
bool lineMeetsWall(const AsciiGrid& grid, int x0, int z0, int x1, int z1, bool touching) {
    const double dx = x1 - x0, dz = z1 - z0;
    for (int x = 0; x < grid.width(); ++x)
        for (int z = 0; z < grid.length(); ++z) {
            if (!grid.at(x, z).isSightBlockingCell()) continue;
            double enter = 0, exit = 1;
            bool inside = true;
            for (auto [from, step, centre] :
                 {std::tuple{double(x0), dx, double(x)}, {double(z0), dz, double(z)}}) {
                if (step == 0) {
                    inside &= touching ? std::abs(from - centre) <= 0.5 : std::abs(from - centre) < 0.5;
                    continue;
                }
                double a = (centre - 0.5 - from) / step, b = (centre + 0.5 - from) / step;
                enter = std::max(enter, std::min(a, b));
                exit = std::min(exit, std::max(a, b));
            }
            if (inside && (touching ? enter <= exit + 1e-9 : enter < exit - 1e-9)) return true;
        }
    return false;
}

TEST_F(FieldOfViewTest, AWallShadowsEverySlopeItsSquareCovers) {
    // Seen from 1, the door frame at (1, 2) covers the line to (3, 4), which passes its inner corner at
    // (1.5, 2) a quarter cell inside; (4, 4) and the doorway itself stay in sight.
    AsciiGrid grid({".....", ".....", "##...", ".....", "1...."});
    auto seen = FieldOfViewHelper::visibleCells(grid.marker('1'), nullptr, 180, 0, kUnlimited);
    EXPECT_FALSE(sees(seen, 3, 4));
    EXPECT_FALSE(sees(seen, 1, 3));
    EXPECT_TRUE(sees(seen, 4, 4));
    EXPECT_TRUE(sees(seen, 2, 2));
    EXPECT_TRUE(sees(seen, 4, 3));
}

TEST_F(FieldOfViewTest, EveryCellSeenHasAClearLineAndEveryClearLineIsSeen) {
    // Random rooms of walls: no line from the viewer's centre to a cell he sees runs through a wall, and
    // every cell whose line keeps clear of all walls, corners included, is seen. A line that only grazes a
    // corner may go either way.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        GridTest::TearDown();
        GridTest::SetUp();
        std::vector<std::string> rows = openFloor(13);
        for (std::string& row : rows)
            for (char& c : row)
                if (random() % 100 < 20) c = '#';
        rows[6][6] = '1';
        AsciiGrid grid(rows);
        const Cells seen =
            coordinatesOf(FieldOfViewHelper::visibleCells(grid.marker('1'), nullptr, 180, 0, kUnlimited));
        for (int x = 0; x < 13; ++x)
            for (int z = 0; z < 13; ++z) {
                if (grid.at(x, z).isSightBlockingCell()) continue;
                const bool isSeen = seen.count({x, z}) > 0;
                if (isSeen) {
                    EXPECT_FALSE(lineMeetsWall(grid, 6, 6, x, z, false)) << round << ": " << x << "," << z;
                } else {
                    EXPECT_TRUE(lineMeetsWall(grid, 6, 6, x, z, true)) << round << ": " << x << "," << z;
                }
            }
    }
}

TEST_F(FieldOfViewTest, ASecondConeAppendedListsOnlyWhatTheFirstLacksInItsOwnOrder) {
    // A viewer turning sees the cells of both facings: appending the second cone must give the first
    // list followed by the second one's cells not listed yet, in their order, leaning or not.
    std::mt19937 random(5);
    for (int round = 0; round < 30; ++round) {
        GridTest::TearDown();
        GridTest::SetUp();
        std::vector<std::string> rows = openFloor(15);
        for (std::string& row : rows)
            for (char& c : row) {
                const unsigned roll = random() % 100;
                c = roll < 12 ? '#' : roll < 20 ? 'h' : '.';
            }
        rows[7][7] = '1';
        rows[7][8] = '.';
        AsciiGrid grid(rows);
        GridCell& own = grid.marker('1');
        GridCell* lean = round % 3 == 0 ? &grid.at(8, 7) : nullptr;
        const int angle = 20 + int(random() % 60);
        const float first = float(random() % 360), second = float(random() % 360);
        const float reach = round % 2 ? kUnlimited : 6.0f;

        std::vector<GridCell*> expected = FieldOfViewHelper::visibleCells(own, lean, angle, first, reach);
        for (GridCell* c : FieldOfViewHelper::visibleCells(own, lean, angle, second, reach))
            if (std::find(expected.begin(), expected.end(), c) == expected.end()) expected.push_back(c);

        std::vector<GridCell*> appended;
        FieldOfViewHelper::visibleCells(appended, own, lean, angle, first, reach);
        FieldOfViewHelper::appendVisibleCells(appended, own, lean, angle, second, reach);
        EXPECT_EQ(appended, expected) << "round " << round << " facings " << first << ", " << second;
    }
}

TEST_F(FieldOfViewTest, ATurnAskedAgainAfterTheGroundChangedSeesTheNewGround) {
    // A viewer turning from one facing to another (the second cone appended to the first, as every tick of
    // the turn asks) before and after a change of the cell between him and what lies behind it must list,
    // in order, what a grid built with the changed cell lists.
    struct Case {
        char before, after;
        void (*change)(GridCell&);
    };
    const std::vector<Case> cases = {
        {'D', 'O', [](GridCell& c) { c.setDoorState(GridCell::doorState::Open); }},
        {'O', 'D', [](GridCell& c) { c.setDoorState(GridCell::doorState::Closed); }},
        {'O', 'W', [](GridCell& c) { c.setDoorState(GridCell::doorState::Wedged); }},
        {'#', 'h', [](GridCell& c) { c.setHeightValue(1.0f); }},
        {'h', '#', [](GridCell& c) { c.setHeightValue(1.5f); }},
        {'h', 'p', [](GridCell& c) { c.setHeightValue(0.5f); }},
        {'#', '.',
         [](GridCell& c) {
             c.setPassableFlag(true);
             c.setHeightValue(0);
         }},
    };
    auto rowsWith = [](char between) {
        std::string row = "..1.X..";
        row[4] = between;
        return std::vector<std::string>{".......", row, "......."};
    };
    using Ordered = std::vector<std::pair<int, int>>;
    auto look = [](AsciiGrid& grid, int angle, float facing) {
        std::vector<GridCell*> seen;
        FieldOfViewHelper::visibleCells(seen, grid.marker('1'), nullptr, angle, facing + 150, kUnlimited);
        FieldOfViewHelper::appendVisibleCells(seen, grid.marker('1'), nullptr, angle, facing, kUnlimited);
        Ordered out;
        for (GridCell* c : seen) out.push_back({c->xCoordinate, c->zCoordinate});
        return out;
    };
    for (const Case& c : cases)
        for (auto [angle, facing] : {std::pair{60, 90.0f}, std::pair{30, 90.4f}}) {
            GridTest::TearDown();
            GridTest::SetUp();
            Ordered expected;
            {
                AsciiGrid changed(rowsWith(c.after));
                expected = look(changed, angle, facing);
            }
            GridTest::TearDown();
            GridTest::SetUp();
            AsciiGrid grid(rowsWith(c.before));
            const Ordered first = look(grid, angle, facing);
            EXPECT_EQ(look(grid, angle, facing), first) << c.before << " asked twice";
            c.change(grid.at(4, 1));
            EXPECT_EQ(look(grid, angle, facing), expected) << c.before << " made " << c.after;
        }
}

TEST_F(FieldOfViewTest, ALookListsTheSameWhateverWasAskedBeforeIt) {
    // What was worked out for earlier looks (from this cell and others, turned, leaning, appended) may be
    // kept, but a look must list, in order, what the same look lists on a grid nobody has looked at yet.
    struct Look {
        int x, z, lean, angle;
        float facing, reach;
    };
    std::mt19937 random(17);
    auto randomLooks = [&](int count) {
        std::vector<Look> looks;
        for (int i = 0; i < count; ++i)
            looks.push_back({int(random() % 15), int(random() % 15), int(random() % 3), int(random() % 181),
                             float(random() % 720) / 2, i % 3 ? kUnlimited : 5.5f});
        return looks;
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> rows = openFloor(15);
        for (std::string& row : rows)
            for (char& c : row) {
                const unsigned roll = random() % 100;
                c = roll < 15 ? '#' : roll < 22 ? 'h' : roll < 25 ? 't' : '.';
            }
        const std::vector<Look> before = randomLooks(12);
        const Look asked = before[random() % before.size()];
        auto look = [](AsciiGrid& grid, const Look& l) {
            GridCell& own = grid.at(l.x, l.z);
            GridCell* lean = l.lean && l.x + 1 < grid.width() ? &grid.at(l.x + 1, l.z) : nullptr;
            std::vector<GridCell*> seen =
                FieldOfViewHelper::visibleCells(own, lean, l.angle, l.facing, l.reach);
            FieldOfViewHelper::appendVisibleCells(seen, own, lean, l.angle, l.facing + 20, l.reach);
            std::vector<std::pair<int, int>> out;
            for (GridCell* c : seen) out.push_back({c->xCoordinate, c->zCoordinate});
            return out;
        };
        GridTest::TearDown();
        GridTest::SetUp();
        std::vector<std::pair<int, int>> fresh;
        {
            AsciiGrid grid(rows);
            fresh = look(grid, asked);
        }
        GridTest::TearDown();
        GridTest::SetUp();
        AsciiGrid grid(rows);
        for (const Look& l : before) {
            look(grid, l);
            look(grid, {l.x, l.z, l.lean, l.angle, l.facing + 3, l.reach});
        }
        EXPECT_EQ(look(grid, asked), fresh) << "round " << round;
    }
}

}  // namespace
