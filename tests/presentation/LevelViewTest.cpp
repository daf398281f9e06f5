// The drawn level built from a small grid: the floor mesh, the boxes of walls and cover, and the door leaves
// following what the door shows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "planning/WorldDoor.h"
#include "presentation/level/LevelDoor.h"
#include "presentation/level/LevelMeshes.h"
#include "presentation/level/LevelView.h"
#include "support/AsciiGrid.h"
#include "support/EngineFixture.h"

namespace {

using S = GridCell::doorState;
using Cell = std::pair<int, int>;

// SetUp builds the grid but not the view, so a test can change the grid or add a door object first
// and then call install().
class LevelViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The strings run from the highest z down to 0: the D of the first string is cell (2, 3)
        // and the B of the last is (3, 0). Of the 28 cells 14 are plain wall.
        grid = std::make_unique<AsciiGrid>(std::vector<std::string>{
            "##D####",
            "#.h.tp#",
            "D.....W",
            "###B###",
        });
    }
    LevelView* install() {
        LevelView* view = LevelView::Install();
        EXPECT_TRUE(view);
        return view;
    }
    static engine::Object& part(LevelView& view, const char* name) {
        engine::Object* o = view.gameObject()->FindChild(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    static std::shared_ptr<engine::Mesh> mesh(LevelView& view, const char* name) {
        return part(view, name).GetComponent<engine::MeshFilter>()->mesh();
    }
    // Rounds to the nearest cell because the positions passed in are cell centres: with the first
    // cell at x = 0 and cells 1 wide, a centre at 2.9999 is column 3, where cutting off the
    // fraction would give 2.
    Cell cellAt(engine::Vector3 p) const {
        const GridManager::Grid& g = grid->manager().grid();
        return {int(std::lround((p.x - g.firstCellPosition.x) / g.cellSize)),
                int(std::lround((p.z - g.firstCellPosition.z) / g.cellSize))};
    }
    float floorTop() const { return LevelMeshes::FloorTop(grid->manager().grid()); }
    // A door is matched by the address of its cell, so the view must have been built from the grid
    // the fixture holds now. A cell without a door gives null.
    LevelDoor* doorOf(LevelView& view, int x, int z) {
        for (auto& d : view.doors)
            if (d && d->cell == &grid->at(x, z)) return d.get();
        return nullptr;
    }
    // Where the shut leaf's box stands, against the doorway's centre.
    static engine::Vector3 leafCentre(LevelDoor& door) {
        return door.leafRenderer->gameObject()->transform().position();
    }

    std::unique_ptr<AsciiGrid> grid;
};

TEST_F(LevelViewTest, TheFloorCoversEveryWalkableCellOnceAndFacesUp) {
    LevelView* view = install();
    ASSERT_TRUE(view);
    std::shared_ptr<engine::Mesh> floor = mesh(*view, LevelView::kFloor);
    ASSERT_EQ(floor->vertexCount() % 4, 0);
    std::map<Cell, int> quads;
    const auto& v = floor->vertices();
    for (size_t i = 0; i < v.size(); i += 4) {
        engine::Vector3 c = (v[i] + v[i + 1] + v[i + 2] + v[i + 3]) * 0.25f;
        ++quads[cellAt(c)];
        for (size_t k = i; k < i + 4; ++k) {
            EXPECT_NEAR(v[k].y, floorTop(), 1e-4);
            // Each quad spans its own cell, corner to corner.
            EXPECT_NEAR(std::abs(v[k].x - c.x), 0.5f, 1e-4);
            EXPECT_NEAR(std::abs(v[k].z - c.z), 0.5f, 1e-4);
        }
    }
    for (int z = 0; z < grid->length(); ++z)
        for (int x = 0; x < grid->width(); ++x) {
            const GridCell& cell = grid->at(x, z);
            const int expected = LevelMeshes::IsWall(cell) ? 0 : 1;
            // Reading a cell that got no quad inserts 0, which is what a wall expects; a cell
            // drawn twice reads 2 and fails. Cover and doorways expect floor under them too.
            EXPECT_EQ(quads[Cell(x, z)], expected) << cell.ToString();
            // The expected count rests on IsWall, so walkable cells are checked again without it:
            // one wrongly taken for a wall would pass above and fail here.
            if (cell.isPassable()) {
                EXPECT_EQ(quads[Cell(x, z)], 1) << "walkable " << cell.ToString();
            }
        }
    for (const engine::Vector3& n : floor->normals()) EXPECT_GT(n.y, 0.99f);
    // Two tones of checker, so neighbouring cells read apart.
    ASSERT_EQ(floor->colors().size(), v.size());
    std::set<float> tones;
    for (const engine::Color& c : floor->colors()) tones.insert(c.r);
    EXPECT_EQ(tones.size(), 2u);
    EXPECT_EQ(part(*view, LevelView::kFloor).GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              engine::Materials::Load("Level/Floor"));
}

TEST_F(LevelViewTest, WallsAndCoverStandAsTallAsTheirCells) {
    LevelView* view = install();
    ASSERT_TRUE(view);
    struct Case {
        const char* part;
        const char* material;
        float height;
        std::vector<Cell> cells;
    };
    const std::vector<Case> cases = {
        {LevelView::kWalls, "Level/Wall", 1.5f, {{0, 0}, {1, 3}, {0, 2}, {6, 2}}},
        {LevelView::kCover, "Level/Cover", 1.0f, {{2, 2}}},
        {LevelView::kCover, "Level/Cover", 1.25f, {{4, 2}}},
        {LevelView::kLowCover, "Level/LowCover", 0.5f, {{5, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(part(*view, c.part).GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  engine::Materials::Load(c.material));
        const std::shared_ptr<engine::Mesh> m = mesh(*view, c.part);
        for (Cell cell : c.cells) {
            // The box's vertices around the cell's centre: its corners are half a cell off.
            float low = 1e9f, high = -1e9f;
            const engine::Vector3 centre =
                LevelMeshes::CellCentre(grid->manager().grid(), cell.first, cell.second);
            // Adjoining boxes share an edge, so a neighbour's vertices on it are taken in as well.
            // That does not upset the result: adjoining walls are equally tall, and the two cover
            // cells, at x = 2 and x = 4, have a whole cell between them.
            for (const engine::Vector3& p : m->vertices())
                if (std::abs(p.x - centre.x) <= 0.5001f && std::abs(p.z - centre.z) <= 0.5001f) {
                    // With no vertex in range low stays at 1e9 and high at -1e9, so a missing box
                    // fails both checks.
                    low = std::min(low, p.y);
                    high = std::max(high, p.y);
                }
            EXPECT_NEAR(low, floorTop(), 1e-4) << c.part << " at " << cell.first << "," << cell.second;
            EXPECT_NEAR(high, floorTop() + c.height, 1e-4)
                << c.part << " at " << cell.first << "," << cell.second;
        }
    }
    // One box (24 vertices) per cell of each kind: 14 wall cells, two cover cells, one low cover cell.
    EXPECT_EQ(mesh(*view, LevelView::kWalls)->vertexCount(), 14 * 24);
    EXPECT_EQ(mesh(*view, LevelView::kCover)->vertexCount(), 2 * 24);
    EXPECT_EQ(mesh(*view, LevelView::kLowCover)->vertexCount(), 24);
}

TEST_F(LevelViewTest, EachDoorIsItsOwnObjectShutInItsDoorway) {
    LevelView* view = install();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->doors.size(), 4u);
    for (Cell c : std::vector<Cell>{{2, 3}, {0, 1}, {6, 1}, {3, 0}}) {
        LevelDoor* door = doorOf(*view, c.first, c.second);
        ASSERT_TRUE(door) << c.first << "," << c.second;
        const engine::Vector3 centre = LevelMeshes::CellCentre(grid->manager().grid(), c.first, c.second);
        const engine::Vector3 at = leafCentre(*door);
        // A broken door keeps its entry in the view's doors, so the count above stays 4; its leaf
        // is hidden and the leaf's place is not checked.
        const bool broken = grid->at(c.first, c.second).myDoorState == S::Broken;
        EXPECT_EQ(door->leafRenderer->enabled(), !broken);
        if (broken) continue;
        EXPECT_NEAR(at.x, centre.x, 1e-3) << c.first << "," << c.second;
        EXPECT_NEAR(at.z, centre.z, 1e-3) << c.first << "," << c.second;
        EXPECT_NEAR(at.y, floorTop() + 0.75f, 1e-3);
    }
    // Door (2, 3) stands between the walls (1, 3) and (3, 3), so its leaf runs along x; door (0,
    // 1) stands between (0, 0) and (0, 2), so its leaf runs along z.
    EXPECT_TRUE(doorOf(*view, 2, 3)->alongX);
    EXPECT_FALSE(doorOf(*view, 0, 1)->alongX);
    EXPECT_EQ(doorOf(*view, 6, 1)->leafRenderer->sharedMaterial(),
              engine::Materials::Load("Level/DoorWedged"));
}

TEST_F(LevelViewTest, ADoorWithoutADoorObjectShowsItsCellsState) {
    LevelView* view = install();
    ASSERT_TRUE(view);
    LevelDoor& door = *doorOf(*view, 2, 3);
    GridCell& cell = grid->at(2, 3);
    const engine::Vector3 shut = leafCentre(door);
    // No frame runs in this test, so each change of the cell is followed by a call of Refresh to
    // bring the leaf to the new state.
    cell.setDoorState(S::Open);
    door.Refresh();
    EXPECT_GT((leafCentre(door) - shut).magnitude(), 0.3f) << "the open leaf swings out of the doorway";
    EXPECT_EQ(cell.myDoorState, S::Open);
    cell.setDoorState(S::Locked);
    door.Refresh();
    EXPECT_LT((leafCentre(door) - shut).magnitude(), 1e-3f);
    // A locked leaf stands where a shut one does, so the material is what tells the two apart.
    EXPECT_EQ(door.leafRenderer->sharedMaterial(), engine::Materials::Load("Level/DoorLocked"));
    cell.setDoorState(S::Broken);
    door.Refresh();
    EXPECT_FALSE(door.leafRenderer->enabled());
}

TEST_F(LevelViewTest, ADoorObjectsShownStateLeadsNotTheSimulationsCopy) {
    engine::Object* leaf = engine::Object::Create("Door");
    // The object is placed before the component is added, because the assertion below expects the
    // door to be linked to cell (2, 3) at once, with no frame run in between.
    leaf->transform().setPosition({2, 0, 3});
    WorldDoor* worldDoor = leaf->AddComponent<WorldDoor>();
    ASSERT_EQ(grid->at(2, 3).worldDoor.get(), worldDoor);
    LevelView* view = install();
    ASSERT_TRUE(view);
    LevelDoor& door = *doorOf(*view, 2, 3);
    const engine::Vector3 shut = leafCentre(door);

    // The simulation opens the door: nothing shows until playback shows it.
    grid->at(2, 3).setDoorState(S::Open);
    // The cell and the door object are both opened on the simulation's side, so a view that read
    // either of them instead of the shown state would swing the leaf here.
    worldDoor->SetState(S::Open, false);
    door.Refresh();
    EXPECT_LT((leafCentre(door) - shut).magnitude(), 1e-3f);
    worldDoor->SetStateVisual(S::Open, false);
    door.Refresh();
    const engine::Vector3 first = leafCentre(door);
    EXPECT_GT((first - shut).magnitude(), 0.3f);
    // The other way round swings to the other side.
    worldDoor->SetStateVisual(S::Open, true);
    door.Refresh();
    // The distance is taken from the first open position: measured from the shut one, a leaf still
    // on the old side would pass too.
    EXPECT_GT((leafCentre(door) - first).magnitude(), 0.3f);
    // The turn-start restore shuts it again.
    worldDoor->SetStateVisual(S::Closed, false);
    door.Refresh();
    EXPECT_LT((leafCentre(door) - shut).magnitude(), 1e-3f);
    // Restoring the shown state leaves the simulated one alone: the leaf is shut while the cell is
    // still open.
    EXPECT_EQ(grid->at(2, 3).myDoorState, S::Open);
}

// The drawn surface of one material under the batches, split by facing: up, and sideways.
struct DrawnArea {
    double up = 0, side = 0;
};

DrawnArea drawnArea(LevelView& view, const char* material) {
    DrawnArea area;
    engine::Object* batches = view.gameObject()->FindChild(LevelView::kBatches);
    EXPECT_TRUE(batches);
    if (!batches) return area;
    for (engine::MeshRenderer* r : batches->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->enabled() || r->sharedMaterial() != engine::Materials::Load(material)) continue;
        const engine::Matrix4x4 toWorld = engine::Matrix4x4::LocalToWorld(r->gameObject()->transform());
        const engine::Mesh& m = *r->GetComponent<engine::MeshFilter>()->mesh();
        const auto& t = m.GetTriangles(0);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const engine::Vector3 a = toWorld.MultiplyPoint3x4(m.vertices()[size_t(t[i])]);
            const engine::Vector3 b = toWorld.MultiplyPoint3x4(m.vertices()[size_t(t[i + 1])]);
            const engine::Vector3 c = toWorld.MultiplyPoint3x4(m.vertices()[size_t(t[i + 2])]);
            // The cross product is as long as twice the triangle's area, and the winding gives its
            // direction. A right triangle with two legs of 1 gives length 1 and adds 0.5, so a
            // unit square comes to 1.
            const engine::Vector3 n = engine::Vector3::Cross(b - a, c - a);
            const double twice = n.magnitude();
            // A face pointing down has n.y near -twice and counts in neither sum, as does a slope;
            // a triangle without area fails both strict comparisons.
            if (n.y > 0.99 * twice)
                area.up += twice * 0.5;
            else if (std::abs(n.y) < 0.01 * twice)
                area.side += twice * 0.5;
        }
    }
    return area;
}

// What the batches must show of the grid: the floor's square of every cell no box stands on, every wall's
// top, and each wall side that does not press against a wall of the same height.
DrawnArea expectedArea(const AsciiGrid& g, bool walls) {
    DrawnArea area;
    for (int z = 0; z < g.length(); ++z)
        for (int x = 0; x < g.width(); ++x) {
            const GridCell& c = g.at(x, z);
            if (!walls) {
                const bool boxed = LevelMeshes::IsCover(c) || LevelMeshes::IsLowCover(c);
                area.up += LevelMeshes::IsFloor(c) && !boxed ? 1 : 0;
                continue;
            }
            if (!LevelMeshes::IsWall(c)) continue;
            area.up += 1;
            for (Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const int nx = x + d.first, nz = z + d.second;
                // A neighbour outside the grid counts as open, so the border's outer sides are
                // expected. Testing inside first also keeps at() from being asked for such a cell.
                const bool inside = nx >= 0 && nz >= 0 && nx < g.width() && nz < g.length();
                const bool pressed =
                    inside && LevelMeshes::IsWall(g.at(nx, nz)) && g.at(nx, nz).height == c.height;
                // A wall 1.5 tall with equal walls on two sides and open cells on the other two
                // adds 2 x 1.5 = 3.
                if (!pressed) area.side += c.height;
            }
        }
    return area;
}

TEST_F(LevelViewTest, TheBatchesDrawEveryVisibleFaceOnceAndTheWholeLevelPartsNone) {
    // Wider and longer than a batch's square, so walls and floor run across the seams between squares.
    std::vector<std::string> rows(20, "#....................h.........#");
    rows.front() = rows.back() = std::string(32, '#');
    rows[9] = "#.......########################";
    // Rows 9 and 14 replace rows with cover, and the two border rows have none, so 20 - 4 = 16
    // cover cells stay for the last check.
    rows[14] = "#..........#...................#";
    // The old grid is destroyed before the new one is built; assignment alone would build the new
    // grid while the old one still stands and destroy the old one afterwards.
    grid.reset();
    grid = std::make_unique<AsciiGrid>(rows);
    LevelView* view = install();
    ASSERT_TRUE(view);
    // The whole parts keep their meshes as data, which the tests read, but their renderers are
    // off: drawn along with the batches, the same faces would show twice.
    for (const char* name : {LevelView::kFloor, LevelView::kWalls, LevelView::kCover, LevelView::kLowCover})
        EXPECT_FALSE(part(*view, name).GetComponent<engine::MeshRenderer>()->enabled()) << name;
    const DrawnArea floor = drawnArea(*view, "Level/Floor"), walls = drawnArea(*view, "Level/Wall");
    const DrawnArea wantFloor = expectedArea(*grid, false), wantWalls = expectedArea(*grid, true);
    EXPECT_NEAR(floor.up, wantFloor.up, 1e-3);
    EXPECT_NEAR(floor.side, 0, 1e-3);
    EXPECT_NEAR(walls.up, wantWalls.up, 1e-3);
    // A side lost at a seam makes the sum too small, and a side left between two pressed walls
    // makes it too large.
    EXPECT_NEAR(walls.side, wantWalls.side, 1e-3);
    // The drawn floor is one colour; its material lays the data's checker: cell (0, 0) as is, its
    // neighbours in the darker tone.
    const auto floorMaterial = engine::Materials::Load("Level/Floor");
    const engine::Vector3 origin = LevelMeshes::CellCentre(grid->manager().grid(), 0, 0);
    EXPECT_FLOAT_EQ(floorMaterial->GetFloat(engine::Material::kCheckerX), origin.x);
    EXPECT_FLOAT_EQ(floorMaterial->GetFloat(engine::Material::kCheckerZ), origin.z);
    EXPECT_FLOAT_EQ(floorMaterial->GetFloat(engine::Material::kCheckerSize), grid->manager().grid().cellSize);
    const auto& tones = mesh(*view, LevelView::kFloor)->colors();
    ASSERT_GT(tones.size(), 4u);
    EXPECT_FLOAT_EQ(tones.front().r, 1.0f);
    // Vertices 0 and 4 begin the first two quads. The first has the light tone of 1, so the
    // smaller value is the second quad's, which must equal the shade the material applies.
    EXPECT_FLOAT_EQ(std::min(tones[0].r, tones[4].r),
                    floorMaterial->GetFloat(engine::Material::kCheckerShade));
    // The cover standing in every open row is drawn too.
    EXPECT_NEAR(drawnArea(*view, "Level/Cover").up + drawnArea(*view, "Level/LowCover").up, 16.0, 1e-3);
}

TEST_F(LevelViewTest, ASecondInstallKeepsTheFirstView) {
    LevelView* view = install();
    EXPECT_EQ(LevelView::Install(), view);
    EXPECT_EQ(engine::Object::Find(LevelView::kObjectName), view->gameObject());
}

// Runs on the plain engine fixture because LevelViewTest builds a grid in its SetUp. Install then
// returns null and leaves no object behind.
TEST_F(EngineTest, LevelViewWithoutAGridBuildsNothing) {
    EXPECT_EQ(LevelView::Install(), nullptr);
    EXPECT_EQ(engine::Object::Find(LevelView::kObjectName), nullptr);
}

}  // namespace
