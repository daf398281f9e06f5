#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Steps = std::vector<std::tuple<int, int, float>>;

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

}  // namespace
