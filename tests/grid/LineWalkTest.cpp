#include <gtest/gtest.h>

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

struct WalkCase {
    int tx, tz;
    Offsets expected;
};

TEST_F(LineWalkTest, CellsTraversedVisitsCellsInTheFixedOrder) {
    AsciiGrid grid(openFloor(13));
    const int ox = 6, oz = 6;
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
        EXPECT_EQ(got, c.expected) << "walk to (" << c.tx << "," << c.tz << ")";
    }
}

}  // namespace
