// Building a grid from a colour map, and the inspection tools of the grid manager.
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"

namespace {
// CastFromHeight looks at this layer alone, so moving an object between the two layers decides
// whether its downward ray can hit it.
constexpr int kPassableGridLayer = 8;
constexpr int kImpassableGridLayer = 12;

// Colours compare as the engine compares them: equal when their squared difference is below 1e-10.
bool sameColor(engine::Color a, engine::Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}
}  // namespace

// The result indexes the height table and picks the template in GenerateGridFromTexture2D, so it
// must stay within 0 to 7. Unknown colours become open floor, and near misses count as unknown: a
// red of 254/255 is off by about 1.5e-5 when squared, well over the limit, and gives 0.
int32_t GridManager::ColorToCellType(engine::Color c) {
    if (sameColor(c, {1, 1, 1, 1})) return 0;
    if (sameColor(c, {0, 1, 0, 1})) return 1;
    if (sameColor(c, {1, 0, 0, 1})) return 2;
    if (sameColor(c, {0, 0, 0, 1})) return 5;
    if (sameColor(c, {0, 0, 1, 1})) return 4;
    if (sameColor(c, {1, 1, 0, 1})) return 3;
    if (sameColor(c, {1, 0, 1, 1})) return 6;
    if (sameColor(c, {0, 1, 1, 1})) return 7;
    return 0;
}

// Adds the row to z instead of setting it, so the caller passes z as 0 to get the plain row: width
// 5 and index 7 give x 2 and one row more. A negative index stays in x and leaves z alone, as does
// a width of zero or less.
void GridManager::XZFromI(int32_t width, int32_t /*height*/, int32_t i, int32_t& x, int32_t& z) {
    if (width <= 0) {
        engine::Log::Warning("XZFromI: width must be positive");
        x = i;
        return;
    }
    int32_t k = i >= 0 ? i / width : 0;
    x = i - k * width;
    z = z + k;
}

// Places the object by the last entry of `grids`, so the grid must be stored there before the
// first call. The result comes with a GridCellWorld even when the template lacks one, and the
// caller uses it without a null test.
GridCellWorld* GridManager::makeCellObject(const GridCellWorld* blueprint, engine::Object* parent, int32_t x,
                                           int32_t z, float height) {
    const Grid& g = grids.back();
    // The object sits one unit below the cell's height value: a wall of 1.5 is placed at y 0.5,
    // half cover of 1 at y 0.
    engine::Vector3 at{g.firstCellPosition.x + float(x) * g.cellSize, height - 1,
                       g.firstCellPosition.z + float(z) * g.cellSize};
    engine::Object* object = nullptr;
    GridCellWorld* world = nullptr;
    if (blueprint && blueprint->gameObject()) {
        object =
            engine::Object::Instantiate(*blueprint->gameObject(), at, engine::Quaternion::identity(), parent);
        world = object->GetComponent<GridCellWorld>();
    } else {
        // Without a template the cell still gets a bare object, so door cells always have one.
        object = engine::Object::Create("", parent);
        object->transform().setPosition(at);
    }
    if (!world) world = object->AddComponent<GridCellWorld>();
    object->transform().setLocalScale({g.cellSize, g.cellSize, g.cellSize});
    object->setName(parent->name() + " (" + std::to_string(x) + "," + std::to_string(z) + ")");
    return world;
}

void GridManager::GenerateGridFromTexture2D(const engine::Texture& tex) {
    std::vector<engine::Color> colors;
    colors.reserve(tex.pixels().size());
    for (engine::Color32 p : tex.pixels()) colors.push_back(p.ToColor());
    GenerateGridFromTexture2D(colors, tex.width(), tex.height(), tex.name);
}

void GridManager::GenerateGridFromTexture2D(const std::vector<engine::Color>& colors, int32_t mWidth,
                                            int32_t mHeight, const std::string& mName) {
    // Too few colours are refused before anything changes, so the present grid survives a bad map;
    // surplus colours are ignored. The product is taken in size_t, so a huge size cannot overflow
    // 32 bits in this test.
    if (mWidth <= 0 || mHeight <= 0 || colors.size() < size_t(mWidth) * size_t(mHeight)) {
        engine::Log::Error("grid colour map " + mName + ": " + std::to_string(colors.size()) +
                           " colours do not fill " + std::to_string(mWidth) + " x " +
                           std::to_string(mHeight));
        return;
    }
    Grid grid;
    grid.cellsWide = mWidth;
    grid.cellsLong = mHeight;
    grid.heightLevel = 0.5f;
    grid.cells = std::make_shared<CellArray>(size_t(mWidth) * size_t(mHeight));
    // The stored grid is a copy, but both share one cell array through the shared pointer, so
    // cells made through the local `grid` below are in the stored grid too. It has to be stored
    // now because makeCellObject reads it.
    grids = {grid};
    engine::Object* gridObject = engine::Object::Create(mName, gameObject());

    for (int32_t i = 0; i < mWidth * mHeight; ++i) {
        int32_t type = ColorToCellType(colors[size_t(i)]);
        int32_t x = i % mWidth, z = i / mWidth;
        GridCell* cell = grid.create(x, z);
        // Open floor gets a cell but no object of its own; the single floor object made after the
        // loop lies under the whole grid.
        if (type == 0) {
            cell->setPassableFlag(true);
            continue;
        }
        static constexpr float kHeights[8] = {0, 1, 1.5f, 1.5f, 0.5f, 1.5f, 1.5f, 1.25f};
        const float height = kHeights[type];
        const GridCellWorld* blueprint = nullptr;
        // A template that is not set stays null, and makeCellObject then makes a bare object.
        // Types 5 and 6 share the black template and fall back to the impassable one.
        switch (type) {
            case 1:
                blueprint = halfCellBlueprint.get();
                break;
            case 2:
                blueprint = impassableCellBlueprint.get();
                break;
            case 3:
                blueprint = doorCellBlueprint.get();
                break;
            case 4:
                blueprint = penetrableCellBlueprint.get();
                break;
            case 5:
            case 6:
                blueprint = blackCellBlueprint ? blackCellBlueprint.get() : impassableCellBlueprint.get();
                break;
            case 7:
                blueprint = threeQuartersCellBlueprint.get();
                break;
        }
        GridCellWorld* world = makeCellObject(blueprint, gridObject, x, z, height);
        if (type == 6) world->colliderEnabled = false;
        cell->gridCellWorld = world;
        cell->setHeightValue(height);
        // Doors start impassable as well, even the open ones of type 6. RaiseDoors reads the door
        // state set here and makes open doors passable.
        cell->setPassableFlag(false);
        cell->setDoorFlag(type == 3 || type == 6);
        if (type == 6) cell->setDoorState(GridCell::doorState::Open);
        engine::Object& object = *world->gameObject();
        // The exact comparisons hold because the height is copied from the table, and 1.5 and 1.25
        // have exact float values. These scales replace the cell-size scale that makeCellObject
        // set. A closed door starts on the passable layer until RaiseDoors moves it.
        if (height == 1.5f) {
            object.transform().setLocalScale({1, 4, 1});
            object.setLayer(type == 3 ? kPassableGridLayer : kImpassableGridLayer);
        } else {
            object.setLayer(kImpassableGridLayer);
            if (height == 1.25f) object.transform().setLocalScale({1, 1.6f, 1});
        }
    }

    engine::Object* floor = nullptr;
    // Finds the middle of the cells, whose centres begin at the first cell's position: with the
    // first cell at x 0 and a width of 10, 5 less 0.5 gives 4.5. The floor lies one unit below the
    // first cell.
    engine::Vector3 at = grid.firstCellPosition +
                         engine::Vector3{float(mWidth) * 0.5f, -1, float(mHeight) * 0.5f} -
                         engine::Vector3{0.5f, 0, 0.5f};
    if (GridCellWorld* blueprint = cellBlueprint.get(); blueprint && blueprint->gameObject())
        floor = engine::Object::Instantiate(*blueprint->gameObject(), at, engine::Quaternion::identity(),
                                            gridObject);
    else
        floor = engine::Object::Create("", gridObject);
    floor->transform().setPosition(at);
    floor->setName(mName + " Floor");
    floor->transform().setLocalScale({float(mWidth), 1, float(mHeight)});
    // Comes last because it visits the finished cells, whose heights and flags are set by now.
    setUpDefaultSoundAbsorption();
}

// The ray is one unit longer than its start height, so it reaches down to y -1: from 50 it runs 51
// units. The mask 1 << 8 limits it to the passable layer.
float GridManager::CastFromHeight(float height, engine::Vector3 p) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({p.x, height, p.z}, {0, -1, 0}, height + 1, 1 << kPassableGridLayer, hit))
        return -1;
    return hit.point.y;
}

// Builds each grid by probing the scene from above instead of reading a colour map. The old cell
// arrays are replaced, and cells are created only where the ground is blocked, so an open place
// has a null entry that later loops must skip.
void GridManager::InitializeGrids(bool allPassable) {
    for (Grid& grid : grids) {
        grid.cells = std::make_shared<CellArray>(size_t(grid.cellsWide) * size_t(grid.cellsLong));
        grid.heightLevel = grid.firstCellPosition.y;
        engine::Log::Info(std::to_string(grid.cellsLong) + " LONG!!");
        engine::Object* gridObject = engine::Object::Create(grid.name, gameObject());
        for (int32_t x = 0; x < grid.cellsWide; ++x)
            for (int32_t z = 0; z < grid.cellsLong; ++z) {
                const float wx = grid.firstCellPosition.x + grid.cellSize * float(x);
                const float wz = grid.firstCellPosition.z + grid.cellSize * float(z);
                const float probe = CastFromHeight(50, {wx, grid.heightLevel, wz});
                // CastFromHeight gives -1 for no hit.
                const bool hit = probe != -1;
                // Ground within 0.1 of y 0 counts as walkable. With allPassable set, the whole
                // grid stays without cells or blocking objects.
                if ((hit && probe > -0.1f && probe < 0.1f) || allPassable) continue;
                // Ground at another height puts the blocking object at y 0, and a place with no
                // ground at all puts it at y 2.
                const float h = hit ? 1 : 3;
                engine::Object* object = nullptr;
                if (const GridCellWorld* blueprint = impassableCellBlueprint.get();
                    blueprint && blueprint->gameObject())
                    object = engine::Object::Instantiate(*blueprint->gameObject(), {wx, h - 1, wz},
                                                         engine::Quaternion::identity(), gridObject);
                else
                    object = engine::Object::Create("", gridObject);
                object->transform().setPosition({wx, h - 1, wz});
                object->setName(grid.name + " (" + std::to_string(x) + "," + std::to_string(z) + ")");
                object->transform().setLocalScale({1, 2, 1});
                object->setLayer(kImpassableGridLayer);
                GridCell* cell = grid.create(x, z);  // not linked to the object
                cell->setPassableFlag(false);
            }
        engine::Log::Info("Created " + std::to_string(grid.cellsWide) + "x" + std::to_string(grid.cellsLong) +
                          " grid named " + grid.name);
    }
}

void GridManager::setUpDefaultSoundAbsorption() {
    if (!hasGrid()) return;
    const Grid& g = grids[0];
    for (int32_t x = 0; x < g.cellsWide; ++x)
        for (int32_t z = 0; z < g.cellsLong; ++z)
            if (GridCell* cell = g.get(x, z)) cell->setDefaultSoundAbsorption();
}

// The first cell with a renderer decides for the whole grid: if it is shown, all are hidden, and
// the reverse. A mixed grid therefore becomes uniform after one call.
void GridManager::ToggleRenderers() {
    if (!hasGrid()) return;
    bool haveFirst = false, firstState = false;
    for (GridCell* cell : *grids[0].cells) {
        if (!cell) continue;
        GridCellWorld* world = cell->gridCellWorld.get();
        if (!world || !world->hasRenderer) continue;
        if (!haveFirst) {
            firstState = world->rendererEnabled;
            haveFirst = true;
        }
        world->rendererEnabled = !firstState;
    }
}

// Brings each door's passable flag and layer in line with its state, with broken doors counting as
// open. It changes no door state, so calling it again does no harm.
void GridManager::RaiseDoors() {
    if (!hasGrid()) return;
    for (GridCell* cell : *grids[0].cells) {
        if (!cell || !cell->isDoor()) continue;
        bool open = cell->myDoorState == GridCell::doorState::Open ||
                    cell->myDoorState == GridCell::doorState::Broken;
        cell->setPassableFlag(open);
        if (GridCellWorld* world = cell->gridCellWorld.get())
            if (world->gameObject())
                world->gameObject()->setLayer(open ? kPassableGridLayer : kImpassableGridLayer);
    }
}

std::string GridManager::levelString() const {
    std::string text;
    if (!hasGrid()) return text;
    for (GridCell* cell : *grids[0].cells) {
        if (!cell) continue;
        const GridCell& c = *cell;
        if (c.passable()) {
            if (c.height == 0) text += '0';
        } else if (c.height == 1) {
            text += '1';
        } else if (c.height == 1.5f) {
            // Walls and doors share the height 1.5, so the door flag tells them apart: 2 is a
            // wall, 6 an open door and 3 a door in another state.
            text += !c.isDoor() ? '2' : c.myDoorState == GridCell::doorState::Open ? '6' : '3';
        } else if (c.height == 0.5f) {
            text += '4';
        }
    }
    return text;
}

void GridManager::PrintLevelToConsole() {
    engine::Log::Info(levelString());
}

// Outlines the first grid in units of one cell. Cells are centred on whole coordinates, so the
// outline begins at -0.5: a grid of 10 by 8 runs to 9.5 and 7.5.
std::vector<GridDebugLine> GridManager::DrawGizmos() const {
    if (!hasGrid()) return {};
    const float w = float(grids[0].cellsWide), l = float(grids[0].cellsLong);
    const engine::Vector3 p{-0.5f, 0, -0.5f};
    const engine::Color red = engine::Color::red();
    return {{p, p + engine::Vector3{0, 0, l}, red},
            {p, p + engine::Vector3{w, 0, 0}, red},
            {p + engine::Vector3{w, 0, l}, p + engine::Vector3{w, 0, 0}, red},
            {p + engine::Vector3{0, 0, l}, p + engine::Vector3{w, 0, l}, red}};
}
