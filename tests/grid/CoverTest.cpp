#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "grid/GridCell_cover.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

class CoverTest : public GridTest {};

TEST_F(CoverTest, FudgedCoverFacesAShooterMoreThanOneCellAwayOnAnAxis) {
    AsciiGrid grid({".....", "..h..", "..1#.", "....."});
    GridCell& cell = grid.marker('1');
    EXPECT_TRUE(cell.checkHasFudgedHalfCover(grid.at(4, 1)));   // two columns right, wall on the right
    EXPECT_TRUE(cell.checkHasFudgedHalfCover(grid.at(3, 3)));   // one column right, two rows up: the up cell
    EXPECT_FALSE(cell.checkHasFudgedHalfCover(grid.at(3, 0)));  // one step away on both axes
    EXPECT_FALSE(cell.checkHasFudgedHalfCover(grid.at(0, 0)));  // open floor to the left
}

TEST_F(CoverTest, HalfCoverStandingAndMoving) {
    AsciiGrid grid({"1....", ".....", "..2h.", "....3", "....4", "...t5"});
    // Cover two cells away toward the shooter is too far.
    EXPECT_FALSE(grid.marker('2').hasHalfCoverFromCell(grid.marker('1')));
    // Half cover next to the target counts standing, not moving; three-quarter cover counts for both.
    EXPECT_TRUE(grid.marker('3').hasHalfCoverFromCell(grid.at(0, 4)));
    EXPECT_FALSE(grid.marker('3').hasHalfCoverFromCellMoving(grid.at(0, 4)));
    EXPECT_TRUE(grid.marker('5').hasHalfCoverFromCell(grid.at(0, 0)));
    EXPECT_TRUE(grid.marker('5').hasHalfCoverFromCellMoving(grid.at(0, 0)));
}

TEST_F(CoverTest, FlankingNeedsAClearLineAndNoCover) {
    AsciiGrid grid({"1...2", ".....", "3.#.4"});
    EXPECT_TRUE(grid.marker('1').flanksCell(grid.marker('2')));
    EXPECT_TRUE(grid.marker('2').flanksCell(grid.marker('1')));
    EXPECT_FALSE(grid.marker('3').flanksCell(grid.marker('4')));
}

struct LeanCase {
    std::vector<std::string> rows;
    float view;
    bool crouching;
    int x, z;  // the lean cell; (-1, -1) for none
    bool leansLeft;
};

TEST_F(CoverTest, LeaningAroundCover) {
    const std::vector<LeanCase> cases = {
        // Behind a wall to the north: east first, west when the east side is walled or its diagonal is.
        {{"...", ".#.", ".1.", "..."}, 0, false, 2, 1, false},
        {{"...", ".#.", ".1#", "..."}, 0, false, 0, 1, true},
        {{"...", ".##", ".1.", "..."}, 0, false, 0, 1, true},
        {{"...", "###", ".1.", "..."}, 0, false, -1, -1, false},
        // 360 is the sector above 270: it needs the north-west diagonal clear and leans up past a west wall.
        {{"...", "...", "#1.", "..."}, 360, false, 1, 2, false},
        {{"...", "...", "#1.", "..."}, 0, false, -1, -1, false},
        // -90 reads as 270: a wall to the west, lean down.
        {{"...", "...", "#1.", "..."}, -90, false, 1, 0, true},
        // Between the axes: facing 45 with a wall to the east, lean up.
        {{"...", "...", ".1#", "..."}, 45, false, 1, 2, true},
        // Crouching leans only around half cover and refuses a half-cover diagonal.
        {{"...", ".h.", ".1.", "..."}, 0, true, 2, 1, false},
        {{"...", ".hh", ".1.", "..."}, 0, true, 0, 1, true},
        {{"...", ".#.", ".1.", "..."}, 0, true, -1, -1, false},
        {{"...", ".h.", ".1.", "..."}, 0, false, -1, -1, false},
        // Three-quarter cover is leanable standing, not crouching.
        {{"...", ".t.", ".1.", "..."}, 0, false, 2, 1, false},
        {{"...", ".t.", ".1.", "..."}, 0, true, -1, -1, false},
    };
    for (const LeanCase& c : cases) {
        GridTest::TearDown();
        GridTest::SetUp();
        AsciiGrid grid(c.rows);
        GridCell& cell = grid.marker('1');
        bool left = !c.leansLeft;
        GridCell* lean = c.crouching ? cell.cellLeaningIntoForCoverCrouching(c.view, left)
                                     : cell.cellLeaningIntoForCover(c.view, left);
        GridCell* expected = c.x < 0 ? nullptr : &grid.at(c.x, c.z);
        EXPECT_EQ(lean, expected) << c.rows[1] << " " << c.rows[2] << " view " << c.view;
        EXPECT_EQ(left, c.leansLeft) << c.rows[1] << " " << c.rows[2] << " view " << c.view;
    }
}

// The eight standing leans worked out together are the ones asked for one heading at a time, on ground of
// every kind (walls, half and three-quarter cover, suppressed floor, the grid's edge).
TEST_F(CoverTest, TheEightStandingLeansAtOnceMatchEachHeading) {
    std::mt19937 pick(7);
    const std::string kinds = "..#ht";
    std::vector<std::string> rows(9, std::string(9, '.'));
    for (std::string& row : rows)
        for (char& c : row) c = kinds[pick() % kinds.size()];
    AsciiGrid grid(rows);
    for (int z = 0; z < grid.length(); ++z)
        for (int x = 0; x < grid.width(); ++x)
            if (pick() % 4 == 0) grid.at(x, z).setNumSuppressing(1);
    for (int z = 0; z < grid.length(); ++z)
        for (int x = 0; x < grid.width(); ++x) {
            const LeanLookup lookup(grid.at(x, z));
            GridCell* leans[8];
            lookup.standingAtEighths(leans);
            for (int h = 0; h < 8; ++h)
                EXPECT_EQ(leans[h], lookup.standing(float(45 * h)))
                    << "cell " << x << "," << z << " heading " << 45 * h;
        }
}

TEST_F(CoverTest, SuppressedSideCellsAreNotLeanedInto) {
    AsciiGrid grid({"...", ".#.", ".1.", "..."});
    grid.at(2, 1).setNumSuppressing(1);
    EXPECT_EQ(grid.marker('1').cellLeaningIntoForCover(0), &grid.at(0, 1));
    grid.at(0, 1).setNumSuppressing(1);
    EXPECT_EQ(grid.marker('1').cellLeaningIntoForCover(0), nullptr);
}

TEST_F(CoverTest, FullCoverFromACharacterIsFalseWhileItSeesTheCell) {
    AsciiGrid grid({"...2", "....", ".#..", ".1.."});
    auto* hiding = engine::Object::Create("Hiding")->AddComponent<PlayerCharacter>();
    hiding->placeOnCell(grid.marker('1'));
    auto* watcher = engine::Object::Create("Watcher")->AddComponent<PlayerCharacter>();
    watcher->placeOnCell(grid.marker('2'));
    watcher->sight.visibleCells = {&grid.marker('1')};
    EXPECT_FALSE(grid.marker('1').hasFullCoverFromCharacter(*hiding, *watcher));
    watcher->sight.visibleCells.clear();
    hiding->sight.angleOfView = 45;
    EXPECT_TRUE(grid.marker('1').hasFullCoverFromCharacter(*hiding, *watcher));
}

}  // namespace
