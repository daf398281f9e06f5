/*
 * Keeps a level's grid reachable from anywhere, fills it from stored text, and maps positions to
 * cells and cells to rooms. On waking, a manager registers itself, links a battle, loads a grid if
 * none was set, and only then fits the ground collider to it. Room lookups share a per-cell table,
 * rebuilt on demand when the zone layout or the cell array is no longer the one it was built for.
 * Validate gathers every problem it finds as text instead of stopping at the first.
 */
#include "grid/GridManager.h"

#include <algorithm>
#include <unordered_map>

#include "combat/Character.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "grid/GridGround.h"
#include "grid/GridText.h"
#include "mission/GameManager.h"
#include "mission/Room.h"

engine::Ref<GridManager> GridManager::gridManager;

namespace {
// True once a search for a manager found none; a new manager clears it.
bool noManagerFound = false;
const engine::ResetRegistration kResetSearch("GridManager.noManagerFound", engine::ResetScope::Scene,
                                             [] { noManagerFound = false; });
}  // namespace

// Construction comes before Awake, so clearing the remembered miss here lets current() find this
// manager by search while it is not yet registered.
GridManager::GridManager() {
    noManagerFound = false;
}

GridManager* GridManager::current() {
    if (GridManager* manager = gridManager.get()) return manager;
    if (noManagerFound) return nullptr;
    // The result is not stored in gridManager; Awake does that, so until then each call searches
    // again.
    GridManager* found = engine::World::FindObjectOfType<GridManager>(true);
    noManagerFound = !found;
    return found;
}

void GridManager::Awake() {
    gridManager = this;
    // A grid made after the battle (the battle links the grid it finds when it wakes) plays that battle.
    if (!battle) battle = engine::World::FindObjectOfType<GameManager>();
    if (!hasGrid() && !gridText.empty())
        loadGridText(gridText, "the level's own grid");
    else if (!hasGrid() && !gridResource.empty())
        loadGridResource();
    // Fit reads the size and placement of grid 0, so it has to follow the loading.
    GridGround::Fit(*this);
}

void GridManager::OnDestroy() {
    // Another manager may have registered since, and its registration must outlive this one.
    if (gridManager.get() == this) gridManager.reset();
}

void GridManager::loadGridResource() {
    std::optional<std::string> text = engine::Resources::LoadText(gridResource);
    if (!text) {
        engine::Log::Error("level grid missing: " + gridResource);
        return;
    }
    loadGridText(*text, gridResource);
}

void GridManager::loadGridText(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<Grid> grid = GridText::Parse(text, error);
    if (!grid) {
        engine::Log::Error("level grid " + source + " unreadable: " + error);
        return;
    }
    // Replaces the whole list, so the parsed grid becomes grid 0. A failed parse has already
    // returned and leaves the list as it was.
    grids = {std::move(*grid)};
}

GridCell* GridManager::getCell(engine::Vector2 v) const {
    // Callers pass the coordinates of existing cells; anything else reads as no cell rather than out of
    // range.
    return getCell(engine::Mathf::RoundToInt(v.x), engine::Mathf::RoundToInt(v.y));
}

GridCell* GridManager::closestCell(engine::Vector3 p) const {
    if (!hasGrid()) return nullptr;
    const Grid& g = grids[0];
    // Positions are cell centres, so rounding picks the cell under the point: with the first cell
    // at x = 0 and cellSize 2, p.x = 3.2 gives 1.6, column 2. Height is ignored. Beyond the outer
    // edges the answer is null, not the nearest border cell: p.x = -1.5 gives -0.75, column -1.
    int32_t x = engine::Mathf::RoundToInt((p.x - g.firstCellPosition.x) / g.cellSize);
    int32_t z = engine::Mathf::RoundToInt((p.z - g.firstCellPosition.z) / g.cellSize);
    return getCell(x, z);
}

const std::vector<Room*>* GridManager::roomTable() {
    const auto& rooms = Room::allRooms();
    if (!rooms || !hasGrid()) return nullptr;
    const Grid& g = grids[0];
    if (roomCacheVersion_ != Zone::layoutVersion() || roomCacheCells_ != g.cells.get()) {
        roomCache_.assign(g.cells->size(), nullptr);
        // Rooms earlier in the list win the cells they share with later ones.
        for (Room* room : *rooms) {
            if (!room) continue;
            room->IsCellWithinZone(0, 0);  // resolves the rectangles when they are not yet
            room->forEachCell(g.cellsWide, g.cellsLong, [&](int32_t x, int32_t z) {
                Room*& slot = roomCache_[size_t(x + z * g.cellsWide)];
                if (!slot) slot = room;
            });
        }
        // A doorway belongs to the first room that lists it: the zones cover the rooms' floors only, and
        // the path tools, which offer only cells of a room, must lead through the doors.
        for (Room* room : *rooms) {
            if (!room) continue;
            for (GridCell* door : room->doors) {
                if (!door || !g.contains(door->xCoordinate, door->zCoordinate)) continue;
                // This pass follows all the floors, so a cell on any room's floor keeps that room
                // even when an earlier room lists it as a door.
                Room*& slot = roomCache_[size_t(door->xCoordinate + door->zCoordinate * g.cellsWide)];
                if (!slot) slot = room;
            }
        }
        // Resolving may itself count as a layout change; take the version after it.
        roomCacheVersion_ = Zone::layoutVersion();
        roomCacheCells_ = g.cells.get();
    }
    return &roomCache_;
}

Room* GridManager::roomOfCell(const GridCell& cell) {
    const std::vector<Room*>* table = roomTable();
    if (table && hasGrid() && grids[0].contains(cell.xCoordinate, cell.zCoordinate))
        return (*table)[size_t(cell.xCoordinate + cell.zCoordinate * grids[0].cellsWide)];
    // Without a table, or for a cell outside grid 0, the rooms are searched directly with the same
    // precedence: floors first, then doors. Doors match here by the cell's address, not by
    // coordinates.
    const std::vector<Room*> rooms = Room::roomsInOrder();
    for (Room* room : rooms)
        if (room && room->IsCellWithinZone(cell)) return room;
    for (Room* room : rooms)
        if (room && std::find(room->doors.begin(), room->doors.end(), &cell) != room->doors.end())
            return room;
    return nullptr;
}

std::vector<std::string> GridManager::Validate() const {
    std::vector<std::string> problems;
    if (!hasGrid()) return problems;
    const Grid& g = grids[0];
    g.cells->Validate(problems);
    const GameManager* playing = battle.get();
    std::unordered_map<const Character*, const GridCell*> listedOn;
    for (size_t i = 0; i < g.cells->size(); ++i) {
        const GridCell* cell = (*g.cells)[i];
        if (!cell) continue;
        const std::string where = "cell " + cell->ToString();
        if (size_t(cell->xCoordinate + cell->zCoordinate * g.cellsWide) != i)
            problems.push_back(where + " sits in slot " + std::to_string(i));
        for (const engine::Ref<Character>& ref : cell->occupants) {
            const Character* character = ref.get();
            if (!character) {
                problems.push_back(where + " lists a destroyed character");
                continue;
            }
            if (character->place.gridX != cell->xCoordinate || character->place.gridZ != cell->zCoordinate)
                problems.push_back(where + " lists a character standing at (" +
                                   std::to_string(character->place.gridX) + "," +
                                   std::to_string(character->place.gridZ) + ")");
            // emplace keeps the first entry, so a character listed on three cells gives two
            // problems, both naming the first cell.
            auto [first, fresh] = listedOn.emplace(character, cell);
            if (!fresh)
                problems.push_back(where + " lists a character listed on " + first->second->ToString());
        }
        // A negative turnClaimed means no claim, and without a battle there is no current turn to
        // judge one by.
        if (!playing || cell->turnClaimed < 0) continue;
        // With currentTurn 5, a claim for 6 is reported, one for 5 only if the cell is impassable,
        // and one for 4 passes.
        if (cell->turnClaimed > playing->currentTurn)
            problems.push_back(where + " is claimed for a turn not yet begun");
        else if (cell->turnClaimed == playing->currentTurn && !cell->isPassable())
            problems.push_back(where + " is claimed but nobody can stand on it");
    }
    return problems;
}
