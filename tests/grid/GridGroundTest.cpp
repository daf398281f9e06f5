/*
 * Checks that GridGround lays one box collider under a whole grid, so that a ray cast straight
 * down finds the floor and can be turned back into a cell. Fit reads the grid's position, cell
 * size and cell counts when called, so it must run again after they change. A level that loads its
 * own grid gets its ground without an explicit call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "grid/GridGround.h"
#include "grid/GridManager.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class GridGroundTest : public GridTest {
protected:
    // Where a ray straight down from high above (x, z) meets the passable-grid layer; none: nothing hit.
    static std::optional<Vector3> groundUnder(float x, float z) {
        RaycastHit hit;
        // The mask 256 is 1 << 8, so the ray sees layer 8 only. From y 50 it reaches down to y
        // -50.
        if (!Physics::Raycast({x, 50, z}, {0, -1, 0}, 100, 256, hit)) return std::nullopt;
        return hit.point;
    }
};

TEST_F(GridGroundTest, TheGroundCoversEveryCellOnThePassableGridLayer) {
    AsciiGrid grid(std::vector<std::string>(4, "......"));
    GridManager::Grid& g = grid.manager().grids[0];
    g.firstCellPosition = {10, -0.5f, 20};
    g.cellSize = 2;
    engine::BoxCollider* box = GridGround::Fit(grid.manager());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gameObject()->layer(), GridGround::kLayer);
    EXPECT_EQ(box->gameObject()->parent(), grid.manager().gameObject());

    // Cells are 2 wide and centred from (10, 20): the ground spans x 9..21 and z 19..27, its top at -0.5.
    std::optional<Vector3> middle = groundUnder(16.2f, 22.1f);
    ASSERT_TRUE(middle);
    EXPECT_EQ(*middle, (Vector3{16.2f, -0.5f, 22.1f}));
    EXPECT_TRUE(groundUnder(9.01f, 19.01f));
    EXPECT_TRUE(groundUnder(20.99f, 26.99f));
    EXPECT_FALSE(groundUnder(8.99f, 23));
    EXPECT_FALSE(groundUnder(15, 27.01f));
    RaycastHit hit;
    // The inverted mask covers every layer except 8, so a hit here would mean the ground also
    // stops other rays.
    EXPECT_FALSE(Physics::Raycast({15, 50, 23}, {0, -1, 0}, 100, ~256, hit)) << "only on layer 8";
}

TEST_F(GridGroundTest, FittingAgainFollowsTheGridWithOneGround) {
    AsciiGrid grid(std::vector<std::string>(2, ".."));
    GridGround::Fit(grid.manager());
    // Two cells of size 1 reach only to x 1.5. With five the edge moves to 4.5, which is why x 4
    // is hit below.
    EXPECT_FALSE(groundUnder(3, 0));
    grid.manager().grids[0].cellsWide = 5;  // only the extent matters to the ground
    engine::BoxCollider* box = GridGround::Fit(grid.manager());
    EXPECT_TRUE(groundUnder(4, 0));
    // The second Fit resizes the existing collider; a leftover one would make this count 2.
    EXPECT_EQ(grid.manager().gameObject()->GetComponentsInChildren<engine::BoxCollider>().size(), 1u);
    EXPECT_EQ(box->size, (Vector3{5, 1, 2}));

    grid.manager().grids.clear();
    EXPECT_EQ(GridGround::Fit(grid.manager()), nullptr);
}

TEST_F(GridGroundTest, ALevelsGridGetsItsGroundWhenItLoads) {
    engine::Object* object = engine::Object::Create("Grid");
    // Kept inactive so that gridResource is set before activation triggers the load.
    object->SetActive(false);
    auto* manager = object->AddComponent<GridManager>();
    manager->gridResource = "Levels/Killhouse/grid";
    object->SetActive(true);
    ASSERT_TRUE(manager->hasGrid());
    std::optional<Vector3> hit = groundUnder(5, 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(manager->closestCell(*hit), manager->getCell(5, 3));
}

}  // namespace
