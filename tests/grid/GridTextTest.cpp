/*
 * Checks the text form of a level, from parsing through formatting to loading by the grid manager.
 * Parse turns header lines and rows of cell codes into a grid, or returns nothing and fills in the
 * error; Format does the reverse under the same contract. Formatted text has to survive another
 * parse and format unchanged. The manager test feeds the same sample level through a resource
 * override, so it covers the path used when a level starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "grid/GridManager.h"
#include "grid/GridText.h"
#include "support/GridTest.h"

namespace {

class GridTextTest : public GridTest {};

// Covers the header keys and the cell codes in one level. The first row of codes is z 2 and the
// last is z 0, so the X is cell (0, 0).
const char* kLevel =
    "// a small level\n"
    "name: Yard\n"
    "cellSize: 1\n"
    "firstCellPosition: 2 -0.5 3\n"
    "heightLevel: 0\n"
    "rows:\n"
    "#DLOBW\n"
    "._pht#\n"
    "X.....\n";

TEST_F(GridTextTest, ParsesEveryCellCodeTopRowFirst) {
    std::string error;
    auto grid = GridText::Parse(kLevel, error);
    ASSERT_TRUE(grid) << error;
    EXPECT_EQ(grid->name, "Yard");
    EXPECT_EQ(grid->cellsWide, 6);
    EXPECT_EQ(grid->cellsLong, 3);
    EXPECT_EQ(grid->firstCellPosition, (engine::Vector3{2, -0.5f, 3}));
    struct Case {
        int x, z;
        bool passable, door;
        float height;
        GridCell::doorState state;
    };
    using S = GridCell::doorState;
    // Listed from the top row down. Doors are not passable in any of their states, and what tells
    // the states apart is myDoorState; the low cover pieces differ by height alone.
    for (Case c : {Case{0, 2, false, false, 1.5f, S::Closed}, Case{1, 2, false, true, 1.5f, S::Closed},
                   Case{2, 2, false, true, 1.5f, S::Locked}, Case{3, 2, false, true, 1.5f, S::Open},
                   Case{4, 2, false, true, 1.5f, S::Broken}, Case{5, 2, false, true, 1.5f, S::Wedged},
                   Case{0, 1, true, false, 0, S::Closed}, Case{2, 1, false, false, 0.5f, S::Closed},
                   Case{3, 1, false, false, 1, S::Closed}, Case{4, 1, false, false, 1.25f, S::Closed},
                   Case{0, 0, false, false, 2, S::Closed}}) {
        GridCell* cell = grid->get(c.x, c.z);
        ASSERT_NE(cell, nullptr) << c.x << "," << c.z;
        EXPECT_EQ(cell->xCoordinate, c.x);
        EXPECT_EQ(cell->zCoordinate, c.z);
        EXPECT_EQ(cell->passable(), c.passable) << c.x << "," << c.z;
        EXPECT_EQ(cell->isDoor(), c.door) << c.x << "," << c.z;
        EXPECT_EQ(cell->height, c.height) << c.x << "," << c.z;
        EXPECT_EQ(cell->myDoorState, c.state) << c.x << "," << c.z;
    }
    // The underscore leaves a hole: the slot exists in the grid but holds no cell, so callers of
    // get have to expect null inside the bounds too.
    EXPECT_EQ(grid->get(1, 1), nullptr);
    EXPECT_EQ(grid->get(0, 0)->soundAbsorption, 6);
    EXPECT_EQ(grid->get(3, 1)->soundAbsorption, 2);

    auto text = GridText::Format(*grid, error);
    ASSERT_TRUE(text) << error;
    auto again = GridText::Parse(*text, error);
    ASSERT_TRUE(again);
    // The second text is compared with the first one from Format, not with kLevel, so the level's
    // own comment and layout do not matter here.
    EXPECT_EQ(*GridText::Format(*again, error), *text);
}

TEST_F(GridTextTest, RejectsBadLevelsWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Reasons are matched as part of the message. Grid rows are counted from 1 at the top of the
    // text, while line numbers count from the start of the whole text and name the first blank
    // line; a line of spaces and tabs counts as blank.
    for (Case c :
         {Case{"rows:\n...\n..\n", "grid row 2 has 2 cells"}, Case{"rows:\n.Q.\n", "unknown cell code 'Q'"},
          Case{"cellSize: big\nrows:\n.\n", "bad value for cellSize"},
          Case{"cellSize: 0\nrows:\n.\n", "bad value for cellSize"},
          Case{"colour: red\nrows:\n.\n", "unknown key"}, Case{"name: x\n", "no grid rows"},
          Case{"just words\n", "expected \"key: value\""},
          // A skipped blank line would move every row above it down by one.
          Case{"rows:\n...\n\n...\n", "line 3: blank line between grid rows"},
          Case{"name: x\nrows:\n.h.\n \t\n\n...\n", "line 4: blank line between grid rows"},
          Case{"rows:\r\n..\r\n\r\n..\r\n", "line 3: blank line between grid rows"}}) {
        std::string error;
        EXPECT_FALSE(GridText::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    GridManager::Grid odd;
    odd.cellsWide = 1;
    odd.cellsLong = 1;
    odd.cells = std::make_shared<GridManager::CellArray>(1);
    // No cell code stands for a height of 0.7, so Format must fail and name the cell instead of
    // writing the nearest code.
    odd.create(0, 0)->setHeightValue(0.7f);
    std::string error;
    EXPECT_FALSE(GridText::Format(odd, error));
    EXPECT_NE(error.find("(0,0)"), std::string::npos);
}

TEST_F(GridTextTest, BlankLinesAroundTheRowsAreAllowed) {
    std::string error;
    auto grid = GridText::Parse("rows:\n\n.#\n#.\n\n  \n", error);
    ASSERT_TRUE(grid) << error;
    // Only the two drawn rows count. The top one, .#, is z 1, so (0, 1) is floor and (0, 0) below
    // it is a wall.
    EXPECT_EQ(grid->cellsLong, 2);
    EXPECT_TRUE(grid->get(0, 1)->passable());
    EXPECT_FALSE(grid->get(0, 0)->passable());
}

TEST_F(GridTextTest, TheManagerLoadsItsStoredGridWhenTheLevelStarts) {
    engine::Resources::SetOverride("Levels/Test/grid", kLevel);
    engine::Object* object = engine::Object::Create("Level");
    // The object stays inactive while the component is added and given its resource name, because
    // the manager loads its grid on activation and would otherwise start without a name.
    object->SetActive(false);
    auto* manager = object->AddComponent<GridManager>();
    manager->gridResource = "Levels/Test/grid";
    object->SetActive(true);
    EXPECT_EQ(GridManager::gridManager.get(), manager);
    ASSERT_TRUE(manager->hasGrid());
    EXPECT_EQ(manager->grid().cellsWide, 6);
    EXPECT_TRUE(manager->getCell(3, 2)->isDoor());

    // Capture has to begin before the activation below, which is when the missing level is
    // reported.
    engine::Log::StartCapture();
    engine::Object* broken = engine::Object::Create("Broken");
    broken->SetActive(false);
    auto* missing = broken->AddComponent<GridManager>();
    missing->gridResource = "Levels/None/grid";
    broken->SetActive(true);
    EXPECT_FALSE(missing->hasGrid());
    EXPECT_TRUE(engine::Log::CaptureContains("level grid missing: Levels/None/grid"));
    // Overrides are shared by the whole process, so a leftover one could feed this level to a
    // later test.
    engine::Resources::ClearOverrides();
}

}  // namespace
