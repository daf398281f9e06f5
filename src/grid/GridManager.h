#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "grid/GridCell.h"
#include "grid/GridCellArray.h"
#include "grid/GridDebugLine.h"

namespace engine {
class Texture;
}

class FogOfWar;
class GameManager;
class GridCellWorld;
class Room;

// The scene component that holds a level's grid and answers which cell lies where. It registers itself as
// the process-wide manager when its object is created; every operation uses its first grid.
class GridManager : public engine::Component {
public:
    // The cells of a grid, row by row (index x + z * cellsWide). An entry is none where no cell was made.
    using CellArray = GridCellArray;

    // A plain record: size, placement and the cell array. Copies share the cell array.
    struct Grid {
        std::string name = "Default Grid";
        float cellSize = 1.0f;
        int32_t cellsWide = 10;
        int32_t cellsLong = 10;
        engine::Vector3 firstCellPosition{0.0f, -0.5f, 0.0f};
        float heightLevel = 0.0f;
        std::shared_ptr<CellArray> cells;

        // No range check: the caller passes coordinates inside the grid.
        GridCell* get(int32_t x, int32_t z) const { return (*cells)[size_t(x + z * cellsWide)]; }
        void set(int32_t x, int32_t z, std::unique_ptr<GridCell> cell) {
            cells->set(size_t(x + z * cellsWide), std::move(cell));
        }
        // A fresh cell at (x, z) with its coordinates set.
        GridCell* create(int32_t x, int32_t z) {
            GridCell* cell = cells->create(size_t(x + z * cellsWide));
            cell->xCoordinate = x;
            cell->zCoordinate = z;
            return cell;
        }
        bool contains(int32_t x, int32_t z) const {
            return x >= 0 && z >= 0 && x < cellsWide && z < cellsLong;
        }
        Grid Copy() const { return *this; }
    };

    static engine::Ref<GridManager> gridManager;

    engine::Ref<GridCellWorld> cellBlueprint;
    engine::Ref<GridCellWorld> halfCellBlueprint;
    engine::Ref<GridCellWorld> threeQuartersCellBlueprint;
    engine::Ref<GridCellWorld> impassableCellBlueprint;
    engine::Ref<GridCellWorld> blackCellBlueprint;
    engine::Ref<GridCellWorld> doorCellBlueprint;
    engine::Ref<GridCellWorld> penetrableCellBlueprint;
    engine::Ref<GridCellWorld> openDoorCellBlueprint;
    engine::Ref<FogOfWar> fogOfWar;
    // The battle played on this grid: given by the battle when it wakes, or found in the scene when the grid
    // wakes after it; none on a bare grid (the editor, the offline tools). The grid's rules read the battle's
    // facts (turn, bombs, rooms, characters) here.
    engine::Ref<GameManager> battle;
    std::vector<Grid> grids;
    // Resource path of the level's stored grid text, loaded into grid 0 on creation when no grid is set.
    std::string gridResource;
    // The stored grid text itself, for a level whose grid is no resource (a player-made level); read in
    // place of gridResource when set.
    std::string gridText;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("gridResource", s.gridResource);
        visit("gridText", s.gridText);
    }

    // The registered manager, else the one found in the scene (before registration). A search that finds
    // none is not repeated until a manager is made: the characters a scene unload destroys after its grid
    // each ask once more.
    static GridManager* current();
    GridManager();

    // Inline: every character's cell is read through here, many times a simulation tick.
    GridCell* getCell(int32_t x, int32_t z) const {
        if (!hasGrid()) return nullptr;
        const Grid& g = grids[0];
        return g.contains(x, z) ? g.get(x, z) : nullptr;
    }
    // Nearest integers of v, no range check: callers pass the coordinates of existing cells.
    GridCell* getCell(engine::Vector2 v) const;
    GridCell* closestCell(engine::Vector3 p) const;
    bool hasGrid() const { return !grids.empty() && grids[0].cells; }
    const Grid& grid() const { return grids[0]; }

    // The first room (in the order of the level's room list) that holds each cell, cached per cell until the
    // room list or a zone changes.
    Room* roomOfCell(const GridCell& cell);
    // That table for grid 0, indexed like its cells; none while the level's room list is not set.
    const std::vector<Room*>* roomTable();

    // One line for each broken invariant of grid 0, empty when sound: every cell is bound to its own slot
    // of the lanes with its traits mirrored there, every occupant still exists (a down soldier stays one),
    // stands at its cell's coordinates and is listed on one cell only, and every claim is for a walkable cell
    // and a turn already begun.
    std::vector<std::string> Validate() const;

    // Colour-map building and inspection tools. An image's pixel (x, y), y up from the bottom row, is cell
    // (x, z = y).
    void GenerateGridFromTexture2D(const engine::Texture& tex);
    void GenerateGridFromTexture2D(const std::vector<engine::Color>& colors, int32_t mWidth, int32_t mHeight,
                                   const std::string& mName);
    static int32_t ColorToCellType(engine::Color c);
    // Builds each grid's cells by probing the level straight down over every cell: walkable floor (a hit
    // within 0.1 of height 0) leaves no cell, anything else a wall cell with its object; `allPassable` leaves
    // every cell out.
    void InitializeGrids(bool allPassable);
    // The height of what a ray straight down from (p.x, height, p.z), height + 1 long, hits on the passable
    // grid layer; -1 when it hits nothing.
    static float CastFromHeight(float height, engine::Vector3 p);
    static void XZFromI(int32_t width, int32_t height, int32_t i, int32_t& x, int32_t& z);
    void setUpDefaultSoundAbsorption();
    void ToggleRenderers();
    void RaiseDoors();
    void PrintLevelToConsole();
    std::string levelString() const;
    // The editor's outline of grid 0: four red lines around cellsWide x cellsLong cells from (-0.5, 0, -0.5),
    // whatever the grid's placement and cell size.
    std::vector<GridDebugLine> DrawGizmos() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void loadGridResource();
    void loadGridText(const std::string& text, const std::string& source);
    GridCellWorld* makeCellObject(const GridCellWorld* blueprint, engine::Object* parent, int32_t x,
                                  int32_t z, float height);

    std::vector<Room*> roomCache_;
    uint64_t roomCacheVersion_ = 0;
    const void* roomCacheCells_ = nullptr;
};
