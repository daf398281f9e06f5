/*
 * Checks how a CharacterPlacementPath derives the facing of each placement as cells are added and
 * removed, and how frame points and doors act as fixed keys between which facings are
 * interpolated. It also covers copies, the similarity rating and the claim on the last cell.
 * pathThrough builds a route by adding cells one at a time, as the facings depend on what was
 * added before, and facings reads them back for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

class PlacementPathTest : public GridTest {
protected:
    // Only the first placement gets firstFacing, because Length() is still 0 then. The later ones
    // start at 0 and leave their facing to the path. Whether a cell can be walked is not checked
    // here.
    std::shared_ptr<CharacterPlacementPath> pathThrough(const AsciiGrid& grid,
                                                        const std::vector<std::pair<int, int>>& cells,
                                                        float firstFacing = 0) {
        auto path = std::make_shared<CharacterPlacementPath>();
        for (auto [x, z] : cells)
            path->AddPlace(
                std::make_shared<CharacterPlacement>(&grid.at(x, z), path->Length() ? 0.f : firstFacing));
        return path;
    }
    static std::vector<float> facings(const CharacterPlacementPath& path) {
        std::vector<float> out;
        for (const auto& p : *path.placements) out.push_back(p->rot);
        return out;
    }
};

TEST_F(PlacementPathTest, WithoutKeysEachPlacementFacesTheStepLeavingIt) {
    AsciiGrid grid(std::vector<std::string>(4, "...."));
    // The last placement has no step leaving it and repeats the facing before it. The diagonal
    // from (1, 1) to (0, 2) gives 270, not 315.
    EXPECT_EQ(facings(*pathThrough(grid, {{0, 0}, {1, 0}, {1, 1}, {0, 2}})),
              (std::vector<float>{90, 0, 270, 270}));
    EXPECT_EQ(facings(*pathThrough(grid, {{1, 2}, {1, 1}, {1, 0}})), (std::vector<float>{180, 180, 180}));
    auto same = pathThrough(grid, {{0, 0}}, 33);
    EXPECT_EQ(facings(*same), (std::vector<float>{33}));
    // A step that stays on its cell has no direction, so the start keeps its 33 instead of being
    // turned.
    same->AddPlace(std::make_shared<CharacterPlacement>(&grid.at(0, 0), 0.f));
    same->AddPlace(std::make_shared<CharacterPlacement>(&grid.at(0, 1), 0.f));
    EXPECT_EQ(facings(*same), (std::vector<float>{33, 0, 0}));
}

TEST_F(PlacementPathTest, FramePointsInterpolateAlongTheShorterTurn) {
    AsciiGrid grid({"......."});
    auto path = pathThrough(grid, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    // Adding the cells had turned the start to 90, so it is set back to give the interpolation a
    // known beginning. A key of 90 at index 4 then adds 22.5 per placement, and the placements
    // behind it hold 90.
    path->getPlacement(0)->rot = 0;
    path->makeFramePoint(4, 90.0f);
    EXPECT_EQ(facings(*path), (std::vector<float>{0, 22.5f, 45, 67.5f, 90, 90, 90}));

    auto wrap = pathThrough(grid, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    wrap->makeFramePoint(2, 350.0f);
    wrap->makeFramePoint(4, 10.0f);
    // From 350 to 10 the short way is 20 degrees up, so the middle is 360. It is not wrapped to 0,
    // while the key keeps its own 10.
    EXPECT_FLOAT_EQ(wrap->getPlacement(3)->rot, 360);
    EXPECT_FLOAT_EQ(wrap->getPlacement(4)->rot, 10);
    EXPECT_EQ(*wrap->framePoints, (std::vector<int32_t>{2, 4}));
    // Marking an index that is already a key adds no second entry.
    wrap->makeFramePoint(2, false);
    EXPECT_EQ(*wrap->framePoints, (std::vector<int32_t>{2, 4}));
}

TEST_F(PlacementPathTest, DoorsAreKeysFacingTheWayIn) {
    AsciiGrid grid({"..D..", "..#..", "....."});
    auto path = pathThrough(grid, {{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 2}});
    // A door takes the true diagonal angle, unlike placements on a route without keys. The 45
    // degrees between it and the start are spread over three steps: 90, 75, 60, 45.
    EXPECT_FLOAT_EQ(path->getPlacement(3)->rot, 45);  // from (1, 1) into the door at (2, 2)
    // Before the door the facings turn from the start's (90, set while the route had no key) toward it;
    // after it they keep its facing.
    EXPECT_FLOAT_EQ(path->getPlacement(1)->rot, 75);
    EXPECT_FLOAT_EQ(path->getPlacement(2)->rot, 60);
    EXPECT_FLOAT_EQ(path->getPlacement(4)->rot, 45);
    // A facing given explicitly replaces the one the door had set.
    path->makeFramePoint(3, 200.0f);
    EXPECT_FLOAT_EQ(path->getPlacement(3)->rot, 200);
}

TEST_F(PlacementPathTest, RemovingCellsAndSharedCopies) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    auto path = pathThrough(grid, {{0, 0}, {1, 0}, {2, 0}});
    path->removeLastCell();
    ASSERT_EQ(path->Length(), 2);
    EXPECT_FLOAT_EQ(path->getPlacement(1)->rot, 90);
    path->Clear();
    // Clear does not remove the placements; the length stays as it was.
    EXPECT_EQ(path->Length(), 2);

    auto copy = path->Copy();
    copy->AddPlace(std::make_shared<CharacterPlacement>(&grid.at(2, 1), 0.f));
    // The copy shares its placements with the original, so a cell added to one lengthens both.
    EXPECT_EQ(path->Length(), 3);
    EXPECT_EQ(copy->claimedCell, nullptr);
    EXPECT_TRUE(path->isSecondToLastCell(&grid.at(1, 0)));
    EXPECT_EQ(path->indexOfCellInPath(&grid.at(2, 2)), -1);
    // One straight and one diagonal step: 1 + 1.4142.
    EXPECT_NEAR(path->physicalLength(), 2.41421354f, 1e-6f);
    path->removeFirstCell();
    EXPECT_EQ(path->getCell(0), &grid.at(1, 0));
}

TEST_F(PlacementPathTest, SimilarityAndClaims) {
    AsciiGrid grid({"....."});
    auto four = pathThrough(grid, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_FLOAT_EQ(four->rateSimilarity(*four), 1);
    auto two = pathThrough(grid, {{0, 0}, {1, 0}});
    // Half of the longer route's cells are shared, yet the rating is lower than one half.
    EXPECT_FLOAT_EQ(four->rateSimilarity(*two), 0.25f);

    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    battle->currentTurn = 5;
    four->claimLastCell();
    EXPECT_TRUE(grid.at(3, 0).isClaimed());
    four->AddPlace(std::make_shared<CharacterPlacement>(&grid.at(4, 0), 0.f));
    four->claimLastCell();
    // A path holds one claim at a time: claiming the new last cell gives up the earlier one, so no
    // cell stays claimed behind a route that grew.
    EXPECT_FALSE(grid.at(3, 0).isClaimed());
    EXPECT_TRUE(grid.at(4, 0).isClaimed());
    EXPECT_EQ(four->claimedCell, &grid.at(4, 0));
}

}  // namespace
