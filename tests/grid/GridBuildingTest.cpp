/*
 * Builds grids in three ways, from a list of colours, from an image and by casting down at
 * colliders, and checks the cells and scene objects that result. Later tests take a finished grid
 * and follow what raising doors, toggling renderers, printing or repainting does to it. A cell's
 * data and its scene object are separate: plain floor made from colours has no object, so its
 * gridCellWorld is empty. Layer numbers on the objects are part of what is checked, and for doors
 * they depend on the door's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using engine::Color;

class GridBuildingTest : public GridTest {
protected:
    // Created on first use, so tests that get their manager from an AsciiGrid do not end up with a
    // second one. Later calls in the same test return the same manager.
    GridManager& manager() {
        if (!manager_) manager_ = engine::Object::Create("Level")->AddComponent<GridManager>();
        return *manager_;
    }
    GridManager* manager_ = nullptr;
};

TEST_F(GridBuildingTest, ColourMapMakesWallsFloorAndTheFloorObject) {
    GridManager& m = manager();
    // Colours are read along x first: red becomes the wall at (0, 0) and white the floor at (1,
    // 0).
    m.GenerateGridFromTexture2D({Color::red(), Color::white()}, 2, 1, "Yard");
    ASSERT_TRUE(m.hasGrid());
    GridCell* wall = m.getCell(0, 0);
    GridCell* floor = m.getCell(1, 0);
    EXPECT_EQ(wall->height, 1.5f);
    EXPECT_FALSE(wall->passable());
    EXPECT_EQ(wall->soundAbsorption, 6);
    ASSERT_TRUE(wall->gridCellWorld);
    EXPECT_EQ(wall->gridCellWorld->transform().localScale(), (engine::Vector3{1, 4, 1}));
    EXPECT_EQ(wall->gridCellWorld->gameObject()->name(), "Yard (0,0)");
    EXPECT_EQ(wall->gridCellWorld->gameObject()->layer(), 12);
    EXPECT_TRUE(floor->passable());
    EXPECT_FALSE(floor->gridCellWorld);
    EXPECT_EQ(m.grid().heightLevel, 0.5f);
    engine::Object* yard = m.gameObject()->FindChild("Yard");
    ASSERT_NE(yard, nullptr);
    engine::Object* floorObject = yard->FindChild("Yard Floor");
    ASSERT_NE(floorObject, nullptr);
    // One floor object serves the whole grid. Its centre lies midway between cell centres 0 and 1,
    // at x 0.5, and its scale of 2 by 1 matches the cell counts.
    EXPECT_EQ(floorObject->transform().position(), (engine::Vector3{0.5f, -1.5f, 0}));
    EXPECT_EQ(floorObject->transform().localScale(), (engine::Vector3{2, 1, 1}));
}

// The probe builder over three cells: floor at height 0, nothing, and a step at 0.5.
TEST_F(GridBuildingTest, ProbingMakesWallsWhereNoFloorIsFound) {
    engine::Log::StartCapture();
    // A box is placed by its centre, so it is lowered by half its unit height to bring its upper
    // face exactly to top.
    auto ground = [](float x, float top) {
        engine::Object* o = engine::Object::Create("Ground");
        o->setLayer(8);
        o->transform().setPosition({x, top - 0.5f, 0});
        o->AddComponent<engine::BoxCollider>();
    };
    ground(0, 0);
    ground(2, 0.5f);
    // A miss returns -1, which keeps it distinct from a floor found at height 0.
    EXPECT_EQ(GridManager::CastFromHeight(50, {1, 0, 0}), -1);
    EXPECT_FLOAT_EQ(GridManager::CastFromHeight(50, {2, 0, 0}), 0.5f);

    struct Case {
        int32_t x;
        bool allPassable;
        bool wall;
        // The expected y is one less than the h in the row's comment: h 3 gives 2 and h 1 gives 0.
        float objectY;
    };
    const Case cases[] = {
        {0, false, false, 0},  // a hit at 0: walkable, no cell
        {1, false, true, 2},   // no hit: h 3
        {2, false, true, 0},   // a hit at 0.5: h 1
        {1, true, false, 0},   // allPassable: no cells at all
        {2, true, false, 0},
    };
    // Each row builds its own level, while the two ground boxes stay in place for all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.allPassable ? " all passable" : ""));
        engine::Object* level = engine::Object::Create("Level");
        auto* m = level->AddComponent<GridManager>();
        GridManager::Grid grid;
        grid.name = "Probe";
        grid.cellsWide = 3;
        grid.cellsLong = 1;
        m->grids = {grid};
        m->InitializeGrids(c.allPassable);
        EXPECT_EQ(m->grid().heightLevel, -0.5f);
        GridCell* cell = m->grid().get(c.x, 0);
        engine::Object* object =
            level->FindChild("Probe")->FindChild("Probe (" + std::to_string(c.x) + ",0)");
        // A probed cell that can be walked on is stored as null and gets no object, so callers of
        // get must expect null.
        if (!c.wall) {
            EXPECT_EQ(cell, nullptr);
            EXPECT_EQ(object, nullptr);
        } else {
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->passable());
            // The height stays 0 even for a wall, and gridCellWorld is not linked; the wall object
            // can be reached only by its name under the grid's object.
            EXPECT_EQ(cell->height, 0);
            EXPECT_FALSE(cell->gridCellWorld);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->transform().position(), (engine::Vector3{float(c.x), c.objectY, 0}));
            EXPECT_EQ(object->transform().localScale(), (engine::Vector3{1, 2, 1}));
            EXPECT_EQ(object->layer(), 12);
        }
        // Destroyed at once rather than later, so the level is gone before the next row builds
        // another in the same spot.
        engine::Object::DestroyImmediate(level);
    }
    EXPECT_TRUE(engine::Log::CaptureContains("Created 3x1 grid named Probe"));
}

TEST_F(GridBuildingTest, ColoursGiveTheCellTypesInOrder) {
    struct Case {
        Color color;
        int type;
    };
    // A colour must match exactly, alpha included. The last two rows, a brown and a
    // half-transparent red, match nothing and fall back to type 0.
    for (Case c :
         {Case{Color::white(), 0}, Case{Color::green(), 1}, Case{Color::red(), 2}, Case{{1, 1, 0, 1}, 3},
          Case{Color::blue(), 4}, Case{Color::black(), 5}, Case{{1, 0, 1, 1}, 6}, Case{{0, 1, 1, 1}, 7},
          Case{{0.5f, 0.2f, 0.1f, 1}, 0}, Case{{1, 0, 0, 0.5f}, 0}})
        EXPECT_EQ(GridManager::ColorToCellType(c.color), c.type) << c.color.r << c.color.g << c.color.b;

    GridManager& m = manager();
    m.GenerateGridFromTexture2D({{1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}}, 3, 1, "Doors");
    GridCell* open = m.getCell(0, 0);
    EXPECT_TRUE(open->isDoor());
    EXPECT_EQ(open->myDoorState, GridCell::doorState::Open);
    // An open door keeps its object on layer 12 but has its collider off, whereas a closed one
    // sits on layer 8.
    EXPECT_FALSE(open->gridCellWorld->colliderEnabled);
    EXPECT_EQ(open->gridCellWorld->gameObject()->layer(), 12);
    GridCell* closed = m.getCell(1, 0);
    EXPECT_EQ(closed->myDoorState, GridCell::doorState::Closed);
    EXPECT_EQ(closed->gridCellWorld->gameObject()->layer(), 8);
    EXPECT_EQ(m.getCell(2, 0)->height, 1.25f);
    EXPECT_EQ(m.getCell(2, 0)->gridCellWorld->transform().localScale(), (engine::Vector3{1, 1.6f, 1}));

    // Raising moves the closed door's object from layer 8 to layer 12; it changes neither which
    // door can be walked through nor which cannot.
    m.RaiseDoors();
    EXPECT_TRUE(open->passable());
    EXPECT_FALSE(closed->passable());
    EXPECT_EQ(closed->gridCellWorld->gameObject()->layer(), 12);
}

TEST_F(GridBuildingTest, TheOutlineIgnoresTheGridsPlacement) {
    AsciiGrid grid({"...", "..."});
    grid.manager().grids[0].firstCellPosition = {10, 0, 10};
    auto lines = grid.manager().DrawGizmos();
    ASSERT_EQ(lines.size(), 4u);
    // Three by two cells centred on whole numbers span x -0.5 to 2.5 and z -0.5 to 1.5. Moving the
    // first cell to (10, 0, 10) does not shift these lines.
    EXPECT_EQ(lines[0].from, (engine::Vector3{-0.5f, 0, -0.5f}));
    EXPECT_EQ(lines[0].to, (engine::Vector3{-0.5f, 0, 1.5f}));
    EXPECT_EQ(lines[2].from, (engine::Vector3{2.5f, 0, 1.5f}));
    EXPECT_EQ(lines[3].to, (engine::Vector3{2.5f, 0, 1.5f}));
}

TEST_F(GridBuildingTest, AnImagesBottomRowIsTheFirstRowOfCells) {
    engine::Texture image(2, 2, engine::Color32(255, 255, 255, 255));
    image.name = "Picture";
    // Pixel (1, 0) lies in the bottom row and maps to cell (1, 0), so image and grid share
    // coordinates without a flip. The image's name also becomes the name of the grid's object.
    image.SetPixel(1, 0, engine::Color32(0, 255, 0, 255));
    image.SetPixel(0, 1, engine::Color32(255, 255, 0, 255));
    manager().GenerateGridFromTexture2D(image);
    EXPECT_TRUE(manager().getCell(1, 0)->isHalfCover());
    EXPECT_TRUE(manager().getCell(0, 1)->isDoor());
    EXPECT_TRUE(manager().getCell(1, 1)->passable());
    EXPECT_NE(manager().gameObject()->FindChild("Picture"), nullptr);
}

TEST_F(GridBuildingTest, TooFewColoursAreRefused) {
    engine::Log::StartCapture();
    // One colour cannot fill four cells, so the call logs the reason and leaves the manager with
    // no grid at all, not a partial one.
    manager().GenerateGridFromTexture2D({Color::white()}, 2, 2, "Short");
    EXPECT_FALSE(manager().hasGrid());
    EXPECT_TRUE(engine::Log::CaptureContains("do not fill 2 x 2"));
}

TEST_F(GridBuildingTest, IndexToCellAndRendererToggle) {
    int x = -1, z = 0;
    // Index 12 in rows of 5 is x = 12 % 5 = 2 and z = 12 / 5 = 2. The starting values differ from
    // both results, so an output left unwritten would fail.
    GridManager::XZFromI(5, 99, 12, x, z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(z, 2);

    GridManager& m = manager();
    m.GenerateGridFromTexture2D({Color::red(), Color::green(), Color::white()}, 3, 1, "Toggle");
    GridCellWorld* a = m.getCell(0, 0)->gridCellWorld.get();
    GridCellWorld* b = m.getCell(1, 0)->gridCellWorld.get();
    // The first object's state decides for everyone. The white cell has no object and takes no
    // part.
    m.ToggleRenderers();
    EXPECT_FALSE(a->rendererEnabled);
    EXPECT_FALSE(b->rendererEnabled);
    m.ToggleRenderers();
    EXPECT_TRUE(a->rendererEnabled && b->rendererEnabled);
    // With a on and b off, the next toggle reads a and switches everything off, so b does not flip
    // back on.
    b->rendererEnabled = false;
    m.ToggleRenderers();
    EXPECT_FALSE(a->rendererEnabled);
    EXPECT_FALSE(b->rendererEnabled) << "all take the opposite of the first";
}

TEST_F(GridBuildingTest, PrintedLevelSkipsThreeQuarterAndRaisedFloor) {
    // Rows are written top first, so "OB...." is z 0. Twelve cells give ten digits because two are
    // skipped, which means a digit's place in the string does not reveal its cell.
    AsciiGrid grid({".htp#D", "OB...."});
    grid.at(3, 0).setHeightValue(0.3f);  // a passable cell that is not at floor height
    // Array order, bottom row first: O open door 6, B broken door 3, floor 0, raised floor skipped, floor 0
    // 0; then floor 0, half cover 1, three-quarter skipped, penetrable 4, wall 2, closed door 3.
    EXPECT_EQ(grid.manager().levelString(), "6300001423");
    engine::Log::StartCapture();
    grid.manager().PrintLevelToConsole();
    EXPECT_TRUE(engine::Log::CaptureContains("6300001423"));
}

TEST_F(GridBuildingTest, PaintingSetsValuesAndTheObjectsLook) {
    AsciiGrid grid({"..."});
    GridCell& cell = grid.at(1, 0);
    cell.gridCellWorld = engine::Object::Create("Cell")->AddComponent<GridCellWorld>();
    // Height 1 also makes the cell impassable, sets its sound absorption to 2 and recolours and
    // lowers its object.
    cell.SetHeight(1);
    EXPECT_FALSE(cell.passable());
    EXPECT_EQ(cell.soundAbsorption, 2);
    EXPECT_EQ(cell.gridCellWorld->materialPath, "Material/gridCellGreen");
    EXPECT_FLOAT_EQ(cell.gridCellWorld->transform().localPosition().y, -0.5f);
    // Changing passage rewrites the height too: blocking the cell sets it to 2, and opening it
    // again sets it to 0.
    cell.SetPassable(false);
    EXPECT_EQ(cell.height, 2);
    EXPECT_EQ(cell.soundAbsorption, 6);
    EXPECT_EQ(cell.gridCellWorld->transform().localScale(), (engine::Vector3{1, 2, 1}));
    cell.SetPassable(true);
    EXPECT_EQ(cell.height, 0);
    EXPECT_EQ(cell.gridCellWorld->materialPath, "Material/gridCell");
    // Height 5 is stored, yet passage and material stay as they were, unlike with height 1.
    cell.SetHeight(5);
    EXPECT_EQ(cell.height, 5);
    EXPECT_TRUE(cell.passable());
    EXPECT_EQ(cell.gridCellWorld->materialPath, "Material/gridCell");
}

}  // namespace
