/*
 * Exercises the fog mesh, the selection marker and the small range and coordinate types against
 * tiny grids drawn as text. Fog colours live in two places: the fog's own cols array, which
 * changes at once, and the mesh copy, which catches up only after a frame has run. Tests that read
 * cols therefore need no frame, while those that read the mesh call RunFrames first. The marker
 * test goes from choosing a cell to centring on it, and ends by switching the marker off and on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "grid/Coordinates.h"
#include "grid/FloatSlideyRange.h"
#include "grid/FogOfWar.h"
#include "grid/GridCell.h"
#include "grid/GridSelection.h"
#include "grid/IntSlideyRange.h"
#include "grid/PCDebugDrawGrid.h"
#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using engine::Color;

class FogAndSelectionTest : public GridTest {
protected:
    // The grid reference and the colours are set before resetMesh builds the mesh from them. The
    // manager is pointed at the fog as well, since tests also change colours through cells.
    FogOfWar& fogOver(AsciiGrid& grid) {
        auto* fog = engine::Object::Create("Fog")->AddComponent<FogOfWar>();
        fog->gridMan = &grid.manager();
        fog->unseenColor = Color::black();
        fog->notVisibleColor = Color::grey();
        fog->visibleColor = Color::clear();
        fog->resetMesh();
        grid.manager().fogOfWar = fog;
        return *fog;
    }
    // Fog colours belong to cell corners, so a row holds one more entry than it has cells: with 3
    // cells per row, corner (1, 1) is 1 + 1 * 4 = 5.
    static Color corner(const FogOfWar& fog, int c, int r) { return fog.cols[size_t(c + r * fog.width)]; }
};

TEST_F(FogAndSelectionTest, FogMeshHasAVertexPerCorner) {
    AsciiGrid grid(std::vector<std::string>(10, ".........."));
    FogOfWar& fog = fogOver(grid);
    // Ten cells a side need 11 corners a side, hence 11 * 11 = 121 vertices, and two triangles per
    // cell make 200.
    EXPECT_EQ(fog.myMesh.vertices.size(), 121u);
    EXPECT_EQ(fog.myMesh.triangleCount(), 200u);
    // Index 12 is 1 + 1 * 11, so corner (1, 1). Cells are centred on whole numbers, which puts
    // that corner at 0.5 on x and z.
    EXPECT_EQ(fog.myMesh.vertices[12], (engine::Vector3{0.5f, -0.5f, 0.5f}));
    EXPECT_EQ(fog.myMesh.colors.size(), 121u);
    // The first triangle runs from corner (0, 0) to (0, 1), one row of 11 further on, and then to
    // (1, 1). The order fixes which side of the triangle faces the viewer.
    EXPECT_EQ(fog.myMesh.triangles[0], 0);
    EXPECT_EQ(fog.myMesh.triangles[1], 11);
    EXPECT_EQ(fog.myMesh.triangles[2], 12);
}

TEST_F(FogAndSelectionTest, ColourChangesReachTheMeshOnceAfterTheFrame) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    FogOfWar& fog = fogOver(grid);
    uint32_t before = fog.myMesh.version;
    fog.reveal(1, 1);
    grid.at(1, 1).highlightCell(Color::red());
    EXPECT_EQ(fog.myMesh.version, before);
    EXPECT_EQ(fog.myMesh.colors[5], Color::black()) << "nothing uploaded inside the frame";
    RunFrames(1);
    // Two colour changes in one frame cost a single upload, and the later one, the red highlight,
    // is what arrives. The next frame has nothing new, so the version stays put.
    EXPECT_EQ(fog.myMesh.version, before + 1);
    EXPECT_EQ(fog.myMesh.colors[size_t(1 + 1 * fog.width)], Color::red());
    RunFrames(1);
    EXPECT_EQ(fog.myMesh.version, before + 1);
}

TEST_F(FogAndSelectionTest, HidingKeepsTheCornersAVisibleNeighbourTouches) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    FogOfWar& fog = fogOver(grid);
    grid.at(0, 1).setFowState(GridCell::FogOfWarState::visible);
    // Cell (1, 1) owns corners (1, 1), (2, 1), (1, 2) and (2, 2). The two on the left also touch
    // the visible cell (0, 1) and are skipped. They stay at their starting black, because
    // setFowState alone paints nothing.
    fog.hide(1, 1);
    EXPECT_EQ(corner(fog, 1, 1), Color::black()) << "left neighbour visible";
    EXPECT_EQ(corner(fog, 1, 2), Color::black());
    EXPECT_EQ(corner(fog, 2, 1), Color::grey());
    EXPECT_EQ(corner(fog, 2, 2), Color::grey());
    fog.hide(0, 0);  // at the edge, outside counts as not visible
    EXPECT_EQ(corner(fog, 0, 0), Color::grey());
    EXPECT_EQ(corner(fog, 0, 1), Color::black()) << "the up neighbour (0, 1) is visible";
}

TEST_F(FogAndSelectionTest, SelectionMarkerSnapsToAllowedCells) {
    AsciiGrid grid(std::vector<std::string>(4, "...."));
    auto* selection = engine::Object::Create("Selection")->AddComponent<GridSelection>();
    GridCell& cell = grid.at(1, 1);
    EXPECT_EQ(selection->ClosestValidCell(&cell, {1, 0, 1}), &cell);
    selection->allowedCells = std::vector<GridCell*>{&grid.at(2, 1), &grid.at(3, 3)};
    // The point is 0.4 from the allowed cell (2, 1), so the marker snaps to it. At x 0.5 the gap
    // is 1.5, and the cell passed in comes back instead.
    EXPECT_EQ(selection->ClosestValidCell(&cell, {1.6f, 0, 1}), &grid.at(2, 1));
    EXPECT_EQ(selection->ClosestValidCell(&cell, {0.5f, 0, 1}), &cell) << "no allowed cell within 1";
    EXPECT_EQ(selection->ClosestValidCell(nullptr, {0, 0, 0}), nullptr);

    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    battle->gameCamera = engine::Object::Create("Camera")->AddComponent<GameCamera>();
    selection->CenterOnCell(grid.at(3, 2));
    EXPECT_EQ(selection->gridCell, &grid.at(3, 2));
    EXPECT_EQ(selection->transform().localPosition(), (engine::Vector3{3, -0.4f, 2}));
    EXPECT_EQ(battle->gameCamera->centreTarget, &grid.at(3, 2));
    selection->transform().setLocalPosition({7, 5, 8});
    selection->SetGridCell(&cell);
    // SetGridCell resets only the height; x and z keep 7 and 8, unlike CenterOnCell, which moves
    // the marker onto the cell.
    EXPECT_EQ(selection->transform().localPosition(), (engine::Vector3{7, -0.4f, 8}));
    selection->Deactivate();
    EXPECT_EQ(selection->gridCell, nullptr);
    EXPECT_FALSE(selection->gameObject()->activeSelf());
    selection->Activate();
    EXPECT_TRUE(selection->isActiveAndEnabled());
}

TEST_F(FogAndSelectionTest, SmallGridTypes) {
    EXPECT_EQ(Coordinates(3, 4).ToString(), "(3,4)");
    EXPECT_TRUE(Coordinates(3, 4) == Coordinates(3, 4));
    EXPECT_TRUE(Coordinates(3, 4) != Coordinates(4, 3));

    // A fixed seed makes the draws below repeatable.
    engine::Random::Game().InitState(7);
    IntSlideyRange ints{2, 5};
    std::set<float> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(ints.Rand());
    // The upper bound is exclusive, so {2, 5} yields 2, 3 and 4 but not 5. An empty range such as
    // {6, 6} returns its lower bound.
    EXPECT_EQ(drawn, (std::set<float>{2, 3, 4}));
    EXPECT_EQ((IntSlideyRange{6, 6}.Rand()), 6);
    FloatSlideyRange floats{1, 2};
    for (int i = 0; i < 50; ++i) {
        float f = floats.Rand();
        EXPECT_GE(f, 1);
        EXPECT_LE(f, 2);
    }

    PCDebugDrawGrid* ladder = engine::Object::Create("Ladder")->AddComponent<PCDebugDrawGrid>();
    auto lines = ladder->DrawGizmos();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_NEAR(lines[19].from.y, -0.9f, 1e-5f);
    EXPECT_EQ(lines.back().color, Color::red());
    EXPECT_EQ(lines.back().from.y, 0);
}

}  // namespace
