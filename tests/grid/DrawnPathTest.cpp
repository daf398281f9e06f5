/*
 * Checks the tool that turns a stroke drawn over the ground into a route of cells. Sample points
 * collect in drawnPoints; currPath previews the route they make, RebuildPath builds it for use,
 * and Tick hands it back when the pointer is released. The first tests fill the points or call
 * drawTo directly, while the later ones send real pointer events through a camera and the ground
 * collider. Both start from a route that holds just the starting cell, which also gives the stroke
 * its first point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "grid/GridGround.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "presentation/cameras/GameCamera.h"
#include "shell/VykInput.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Reduces a route to its coordinates, so that whole routes can be compared in one check and a
// failure prints readable pairs.
Cells cellsOf(const CharacterPlacementPath& path) {
    Cells out;
    for (const auto& p : *path.placements) out.emplace_back(p->cell->xCoordinate, p->cell->zCoordinate);
    return out;
}

class DrawnPathTest : public GridTest {
protected:
    // Returns a tool that is already drawing: the route has one placement on the start cell, and
    // every cell of the grid is allowed. Tests that add points with push_back rely on the starting
    // point being there.
    DrawnPath& tool(AsciiGrid& grid, GridCell& start, float limit = 10) {
        auto* drawn = engine::Object::Create("Drawn")->AddComponent<DrawnPath>();
        auto route = std::make_shared<CharacterPlacementPath>();
        route->AddPlace(std::make_shared<CharacterPlacement>(&start, 0.0f));
        std::vector<GridCell*> allowed;
        for (int x = 0; x < grid.width(); ++x)
            for (int z = 0; z < grid.length(); ++z) allowed.push_back(&grid.at(x, z));
        drawn->StartDrawing(route, limit, allowed);
        return *drawn;
    }
};

TEST_F(DrawnPathTest, CellPickingRoundsHalvesToEvenAndUsesTheGridsPlacement) {
    AsciiGrid grid(std::vector<std::string>(10, ".........."));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The height of 7 plays no
    // part.
    EXPECT_EQ(DrawnPath::Vec3ToGridCell({2.5f, 7, 3.5f}), &grid.at(2, 4));
    EXPECT_EQ(DrawnPath::Vec3ToGridCell({-0.6f, 0, 1}), nullptr);
    // 9.5 rounds to 10, one past the last column, while 9.4 below still rounds to 9.
    EXPECT_EQ(DrawnPath::Vec3ToGridCell({9.5f, 0, 1}), nullptr);
    EXPECT_EQ(DrawnPath::Vec3ToGridCell({9.4f, 0, 1}), &grid.at(9, 1));
    // A grid placed away from the origin with larger cells picks by its own first cell and cell size.
    grid.manager().grids[0].firstCellPosition = {10, -0.5f, 20};
    grid.manager().grids[0].cellSize = 2;
    // The offset from the first cell is divided by the cell size before rounding: (14.2 - 10) / 2
    // = 2.1 gives 2, and (21.9 - 20) / 2 = 0.95 gives 1. The point after it was on the grid before
    // the move and is now left of its first column.
    EXPECT_EQ(DrawnPath::Vec3ToGridCell({14.2f, 0, 21.9f}), &grid.at(2, 1));
    EXPECT_EQ(DrawnPath::Vec3ToGridCell({2.5f, 0, 3.5f}), nullptr);
}

TEST_F(DrawnPathTest, ClosestCellKeepsTheFirstOfEquals) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    std::vector<GridCell*> cells{&grid.at(0, 1), &grid.at(2, 1), &grid.at(1, 2)};
    // All three cells are exactly 1 away from this point, so the order of the list decides.
    EXPECT_EQ(DrawnPath::closestCell({1, 0, 1}, cells), &grid.at(0, 1));
    EXPECT_EQ(DrawnPath::closestCell({1.2f, 0, 1.9f}, cells), &grid.at(1, 2));
    EXPECT_EQ(DrawnPath::closestCell({1, 0, 1}, {}), nullptr);
    // Height is left out of the distance: 3 along x and 4 along z make 5, whatever the y of the
    // point.
    EXPECT_FLOAT_EQ(DrawnPath::distanceFromGridCell({3, 5, 5}, grid.at(0, 1)), 5);
}

TEST_F(DrawnPathTest, StrokesFoldIntoTheRouteAndGoingBackUndoesACell) {
    AsciiGrid grid(std::vector<std::string>(6, "......"));
    DrawnPath& drawn = tool(grid, grid.at(0, 0));
    drawn.drawnPoints = {{0, -0.4f, 0}, {1, -0.4f, 0}, {2, -0.4f, 0}, {4, -0.4f, 2}};
    // The samples jump from (2, 0) to (4, 2), and the cell between them, (3, 1), is filled in.
    EXPECT_EQ(cellsOf(*drawn.currPath()), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}}));
    // Two straight steps of 1 and two diagonal ones of the square root of 2, about 4.83 in all.
    EXPECT_NEAR(drawn.currentLength(), 2 + 2 * 1.41421354f, 1e-5f);
    drawn.drawnPoints.push_back({3, -0.4f, 1});  // back one cell
    // Returning to the cell before the last one removes the last cell instead of adding (3, 1) a
    // second time.
    EXPECT_EQ(cellsOf(*drawn.currPath()), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
    EXPECT_EQ(drawn.placementPath->Length(), 1) << "currPath leaves the committed route alone";
    EXPECT_EQ(cellsOf(*drawn.RebuildPath()), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
}

TEST_F(DrawnPathTest, DrawingAcrossAWallCommitsAndBridgesByTheRoute) {
    // The walls stand at (3, 1) and (3, 2), so the way from (2, 2) to (4, 2) has to go round
    // through row 0 or row 3.
    AsciiGrid grid({"......", "...#..", "...#..", "......"});
    grid.addRoom({{0, 0, 5, 3}});
    DrawnPath& drawn = tool(grid, grid.at(2, 2));
    drawn.drawTo({2.5f, 0, 2});
    drawn.drawTo({4, 0, 2});  // the line from (2, 2) to (4, 2) crosses the wall
    Cells route = cellsOf(*drawn.placementPath);
    EXPECT_EQ(route.front(), (std::pair<int, int>{2, 2}));
    // The stroke goes on from the point on the far side of the wall, at the height of the curve
    // and not at the height passed in.
    EXPECT_EQ(drawn.drawnPoints.back(), (engine::Vector3{4, -0.4f, 2}));
    auto finished = drawn.RebuildPath();
    EXPECT_EQ(cellsOf(*finished).back(), (std::pair<int, int>{4, 2}));
    for (auto [x, z] : cellsOf(*finished)) EXPECT_FALSE(x == 3 && (z == 1 || z == 2)) << "through the wall";
}

TEST_F(DrawnPathTest, DrawingBackCutsTheStrokeBack) {
    AsciiGrid grid(std::vector<std::string>(4, "........"));
    grid.addRoom({{0, 0, 7, 3}});
    DrawnPath& drawn = tool(grid, grid.at(0, 0));
    // The samples are 0.4 apart and reach x = 2.4, which takes the stroke into the third cell.
    for (float x : {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f}) drawn.drawTo({x, 0, 0});
    size_t before = drawn.drawnPoints.size();
    drawn.drawTo({0.85f, 0, 0});
    EXPECT_LT(drawn.drawnPoints.size(), before);
    // The pointer is back near the sample at 0.8, which rounds to cell 1. Everything drawn beyond
    // it must be gone, or cell (2, 0) would still be in the route.
    EXPECT_EQ(cellsOf(*drawn.RebuildPath()), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(DrawnPathTest, RibbonHasOneQuadPerSampleStep) {
    AsciiGrid grid(std::vector<std::string>(4, "...."));
    DrawnPath& drawn = tool(grid, grid.at(0, 0));
    drawn.BuildVertices();
    EXPECT_TRUE(drawn.myMeshFilter.vertices.empty()) << "one point draws nothing";
    // Set here so that the counts below do not depend on the default number of samples.
    drawn.meshCurvePoints = 20;
    drawn.drawnPoints = {{0, -0.4f, 0}, {0, -0.4f, 2}};
    drawn.BuildVertices();
    // 20 samples with a left and a right vertex give 40, and the 19 gaps between them take 6
    // indices each.
    EXPECT_EQ(drawn.myMeshFilter.vertices.size(), 40u);
    EXPECT_EQ(drawn.myMeshFilter.triangles.size(), 6u * 19u);
    EXPECT_NEAR(drawn.leftVertices[0].x, 0.1f, 1e-5f);  // clockwise of a step north is east
    EXPECT_NEAR(drawn.rightVertices[0].x, -0.1f, 1e-5f);
}

TEST_F(DrawnPathTest, ReleasingThePointerHandsBackTheRoute) {
    AsciiGrid grid(std::vector<std::string>(3, "...."));
    DrawnPath& drawn = tool(grid, grid.at(0, 0));
    drawn.drawnPoints.push_back({1, -0.4f, 0});
    drawn.drawnPoints.push_back({2, -0.4f, 0});
    // While the pointer counts as held, Tick returns null and builds the ribbon for the points so
    // far.
    EXPECT_EQ(drawn.Tick(), nullptr);
    EXPECT_FALSE(drawn.myMeshFilter.vertices.empty());
    // The pointer filter reports the release on the frame after the last one the finger was down.
    VykInput::lastSingleFingerFrame = engine::Time::frameCount() - 1;
    auto route = drawn.Tick();
    ASSERT_TRUE(route);
    EXPECT_EQ(cellsOf(*route), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(drawn.fingerDown);
    // The ribbon belongs to the drawing alone and is removed once the route has been handed over.
    EXPECT_TRUE(drawn.myMeshFilter.vertices.empty());
}

// Drives the tool as a planning tool would: the pointer filter ticks, a press starts the stroke over the
// given route, and the tool ticks every frame until it hands back a path.
class PointerDrawing : public engine::Component {
public:
    DrawnPath* drawn = nullptr;
    std::shared_ptr<CharacterPlacementPath> start;
    std::vector<GridCell*> allowed;
    // Stays empty until the release. Once it is set the tool is no longer ticked, so the route
    // first returned is the one the test sees.
    std::shared_ptr<CharacterPlacementPath> finished;
    bool drawing = false;

protected:
    void Update() override {
        // Has to come first, so that the press and the tool's own tick below see the pointer state
        // of this frame.
        VykInput::Tick();
        if (!drawing && VykInput::GetMouseButtonDown()) {
            drawn->StartDrawing(start, 10, allowed);
            drawing = true;
        }
        if (drawing && !finished) finished = drawn->Tick();
    }
};

class PointerDrawnPathTest : public DrawnPathTest {
protected:
    // A battle whose camera looks straight down on the middle of the grid from 12 units up.
    engine::Camera& battleCamera(AsciiGrid& grid) {
        // The middle lies between the first and last cell, not at half the width: a grid 6 wide
        // has its cells at x = 0 to 5 and its middle at 2.5.
        engine::Object* cameraObject = engine::Object::Create("Battle Camera");
        cameraObject->transform().setPosition(
            {float(grid.width() - 1) / 2, 12, float(grid.length() - 1) / 2});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
        // The game camera sits on the same object as the engine camera, so the rays of the tool
        // and the screen points computed by the tests use the same view.
        battle->gameCamera = cameraObject->AddComponent<GameCamera>();
        return *camera;
    }
    // Prepares the tool but does not start it; drawing begins when the driver sees a press.
    PointerDrawing& driver(AsciiGrid& grid, GridCell& from) {
        auto* d = engine::Object::Create("Driver")->AddComponent<PointerDrawing>();
        d->drawn = engine::Object::Create("Drawn")->AddComponent<DrawnPath>();
        d->start = std::make_shared<CharacterPlacementPath>();
        d->start->AddPlace(std::make_shared<CharacterPlacement>(&from, 0.0f));
        for (int x = 0; x < grid.width(); ++x)
            for (int z = 0; z < grid.length(); ++z) d->allowed.push_back(&grid.at(x, z));
        return *d;
    }
    // Turns a world point into the pointer position that lies over it, so tests can name cells
    // instead of pixels. The depth is dropped.
    static engine::Vector2 screenPointOf(const engine::Camera& camera, engine::Vector3 world) {
        engine::Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Presses over the cell and holds until the press counts.
    void press(const engine::Camera& camera, const GridCell& cell) {
        engine::Input::Inject(
            {engine::InputEvent::Type::PointerDown, screenPointOf(camera, cell.position())});
        // A press does not count on the frame it arrives, so several frames have to pass before
        // the driver starts drawing.
        RunFrames(12);
    }
    void moveTo(const engine::Camera& camera, engine::Vector3 world) {
        engine::Input::Inject({engine::InputEvent::Type::PointerMove, screenPointOf(camera, world)});
        RunFrames(2);
    }
    void release() {
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, {}});
        RunFrames(2);
    }
};

TEST_F(PointerDrawnPathTest, ThePointerDrawsAPathCellByCellOverTheGround) {
    AsciiGrid grid(std::vector<std::string>(4, "......"));
    grid.addRoom({{0, 0, 5, 3}});
    // Puts the ground collider under the grid. The pointer's ray needs it to find a point, so it
    // has to be there before the pointer moves.
    GridGround::Fit(grid.manager());
    engine::Camera& camera = battleCamera(grid);
    PointerDrawing& d = driver(grid, grid.at(0, 0));

    press(camera, grid.at(0, 0));
    ASSERT_TRUE(d.drawing);
    Cells expected{{0, 0}};
    // Each move goes to a side neighbour, so the route must grow by exactly that cell. The corner
    // at (2, 1) is kept and not shortened to a diagonal.
    for (auto [x, z] : Cells{{1, 0}, {2, 0}, {2, 1}, {3, 1}}) {
        moveTo(camera, grid.at(x, z).position());
        expected.emplace_back(x, z);
        EXPECT_EQ(cellsOf(*d.drawn->currPath()), expected) << "after moving to (" << x << "," << z << ")";
        EXPECT_NEAR(d.drawn->drawnPoints.back().x, float(x), 1e-3f);
        EXPECT_EQ(d.drawn->drawnPoints.back().y, DrawnPath::curveYPos);
    }
    EXPECT_FALSE(d.drawn->myMeshFilter.vertices.empty());

    // Off the grid the ray finds no ground: the stroke stays as it was.
    size_t points = d.drawn->drawnPoints.size();
    // The grid ends at x = 5, so the ray towards x = 9 misses the ground.
    moveTo(camera, {9, -0.5f, 1});
    EXPECT_EQ(d.drawn->drawnPoints.size(), points);

    release();
    ASSERT_TRUE(d.finished);
    // The move off the grid neither ended the stroke nor added to it, so the release returns the
    // route as it was before.
    EXPECT_EQ(cellsOf(*d.finished), expected);
}

TEST_F(PointerDrawnPathTest, WithoutGroundOrBattleCameraThePointerDrawsNothing) {
    AsciiGrid grid(std::vector<std::string>(3, "...."));
    grid.addRoom({{0, 0, 3, 2}});
    engine::Camera& camera = battleCamera(grid);
    PointerDrawing& d = driver(grid, grid.at(0, 0));
    press(camera, grid.at(0, 0));
    moveTo(camera, grid.at(1, 0).position());
    // The one point is the start of the stroke, put there when drawing began.
    EXPECT_EQ(d.drawn->drawnPoints.size(), 1u) << "no ground collider, no hit";

    // The ground is added before the camera is taken away, so the second half of the test fails to
    // draw for the missing camera alone. The engine camera still exists, and moveTo can go on
    // computing screen points with it.
    GridGround::Fit(grid.manager());
    GameManager::m->gameCamera = nullptr;
    moveTo(camera, grid.at(2, 0).position());
    EXPECT_EQ(d.drawn->drawnPoints.size(), 1u) << "no battle camera, no ray";
}

}  // namespace
