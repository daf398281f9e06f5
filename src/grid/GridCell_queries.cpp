// Neighbour lookups, distances, rooms and the flood fills of a cell.
#include <cmath>
#include <unordered_set>

#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/Room.h"

namespace {
// Answers null without a manager or for coordinates off the grid, so the neighbour lookups below
// need no edge checks.
GridCell* registeredCell(int32_t x, int32_t z) {
    GridManager* manager = GridManager::gridManager.get();
    return manager ? manager->getCell(x, z) : nullptr;
}

const GridManager::Grid* registeredGrid() {
    GridManager* manager = GridManager::gridManager.get();
    return manager && manager->hasGrid() ? &manager->grid() : nullptr;
}

// Matching coordinates are not enough: a separate cell with the same pair is not the one in the
// slot, and a flood from it would write another cell's lanes.
bool onGrid(const GridManager::Grid& grid, const GridCell& cell) {
    return grid.contains(cell.xCoordinate, cell.zCoordinate) &&
           grid.get(cell.xCoordinate, cell.zCoordinate) == &cell;
}

// The centre distance of one step to a neighbour: 1 straight, the square root of 2 diagonally.
float stepLength(const GridCell& a, const GridCell& b) {
    // Expects neighbours; it looks at whether both coordinates differ, not by how much.
    return a.xCoordinate != b.xCoordinate && a.zCoordinate != b.zCoordinate ? PathHelper::kDiagonalStep
                                                                            : 1.0f;
}

void switchColliderOff(GridCell& door) {
    if (GridCellWorld* world = door.gridCellWorld.get())
        if (world->hasCollider) world->colliderEnabled = false;
}
}  // namespace

// Up is z + 1 and right is x + 1; the other lookups follow from these, and each can be null at the
// edge.
GridCell* GridCell::upCell() const {
    return registeredCell(xCoordinate, zCoordinate + 1);
}
GridCell* GridCell::downCell() const {
    return registeredCell(xCoordinate, zCoordinate - 1);
}
GridCell* GridCell::rightCell() const {
    return registeredCell(xCoordinate + 1, zCoordinate);
}
GridCell* GridCell::leftCell() const {
    return registeredCell(xCoordinate - 1, zCoordinate);
}
GridCell* GridCell::upLeftCell() const {
    return registeredCell(xCoordinate - 1, zCoordinate + 1);
}
GridCell* GridCell::downLeftCell() const {
    return registeredCell(xCoordinate - 1, zCoordinate - 1);
}
GridCell* GridCell::upRightCell() const {
    return registeredCell(xCoordinate + 1, zCoordinate + 1);
}
GridCell* GridCell::downRightCell() const {
    return registeredCell(xCoordinate + 1, zCoordinate - 1);
}

std::vector<GridCell*> GridCell::GetAdjacentCells(bool requirePassable, bool allowHiddenBombs) {
    return PathHelper::adjacentCells(*this, requirePassable, allowHiddenBombs);
}

engine::Vector3 GridCell::position() const {
    GridManager* manager = GridManager::current();
    // Without a grid the cell is placed as if cells were one unit wide and cell (0, 0) lay at the
    // origin. With a first cell at x = 10 and a cell size of 2, column 3 lies at 16.
    if (!manager || !manager->hasGrid()) return {float(xCoordinate), -0.5f, float(zCoordinate)};
    const GridManager::Grid& grid = manager->grid();
    return {grid.firstCellPosition.x + grid.cellSize * float(xCoordinate), -0.5f,
            grid.firstCellPosition.z + grid.cellSize * float(zCoordinate)};
}

namespace {

float bearingOf(int32_t dx, int32_t dz) {
    // Passing dx before dz measures the angle clockwise from up instead of anticlockwise from
    // right: (1, 0) gives 90, and (-1, 0) gives -90, which becomes 270. The offset (0, 0) gives 0.
    float angle = std::atan2(float(dx), float(dz)) * 57.29578f;
    return angle < 0 ? angle + 360.0f : angle;
}

// The bearings of every offset within kBearingReach cells, worked out once by the same formula: the facing
// test asks for one per pair of characters every tick.
constexpr int32_t kBearingReach = 64;
constexpr int32_t kBearingSide = 2 * kBearingReach + 1;
// One row of 129 bearings per dz, both offsets shifted by 64 to start at 0. The offset dx = 1, dz
// = 0 is found at 64 * 129 + 1 + 64 = 8321. Filling and lookup must use the same index formula.
struct BearingTable {
    BearingTable() : bearings(size_t(kBearingSide * kBearingSide)) {
        for (int32_t dz = -kBearingReach; dz <= kBearingReach; ++dz)
            for (int32_t dx = -kBearingReach; dx <= kBearingReach; ++dx)
                bearings[size_t((dz + kBearingReach) * kBearingSide + dx + kBearingReach)] =
                    bearingOf(dx, dz);
    }
    std::vector<float> bearings;
};

}  // namespace

float GridCell::angleToFaceCell(const GridCell& other) const {
    const int32_t dx = other.xCoordinate - xCoordinate, dz = other.zCoordinate - zCoordinate;
    // Offsets beyond the table are computed directly; without this test they would index the wrong
    // entry or run past the end.
    if (dx < -kBearingReach || dx > kBearingReach || dz < -kBearingReach || dz > kBearingReach)
        return bearingOf(dx, dz);
    // Built by the first call that gets here and shared by all cells afterwards.
    static const BearingTable table;
    return table.bearings[size_t((dz + kBearingReach) * kBearingSide + dx + kBearingReach)];
}

Room* GridCell::MyRoom() const {
    GridManager* manager = GridManager::gridManager.get();
    // With a grid and a room list the manager answers. Otherwise the rooms are asked in order and
    // the first whose zone holds the cell wins.
    if (manager && manager->hasGrid() && Room::allRooms()) return manager->roomOfCell(*this);
    for (Room* room : Room::roomsInOrder())
        if (room && room->IsCellWithinZone(*this)) return room;
    return nullptr;
}

std::vector<GridCell*> GridCell::reachableCells(float travelDistance, bool onlyClosedDoors,
                                                bool allowHiddenBombs) {
    std::vector<GridCell*> reached;
    reachableCells(reached, travelDistance, onlyClosedDoors, allowHiddenBombs);
    return reached;
}

void GridCell::reachableCells(std::vector<GridCell*>& reached, float travelDistance, bool onlyClosedDoors,
                              bool allowHiddenBombs) {
    // Cleared before the early return, so a caller reusing its vector does not keep old results
    // when this cell is not on the grid.
    reached.clear();
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, *this)) return;
    GridManager& manager = *GridManager::gridManager;
    const std::vector<Room*>* roomTable = manager.roomTable();
    GridCell* const* cells = grid->cells->data();
    auto inRoom = [&](int32_t i) {
        return roomTable ? (*roomTable)[size_t(i)] != nullptr : manager.roomOfCell(*cells[i]) != nullptr;
    };
    GameManager* battle = manager.battle.get();
    // The first occupant stands for the mover. An empty cell is treated as having a mover that is
    // not an enemy.
    const Character* mover = occupants.empty() ? nullptr : occupant(0);
    const bool moverIsEnemy = mover && mover->isEnemy();
    // Lets a mover who is not an enemy also cross extraction cells that lie in no room.
    Zone* extraction =
        battle && GameManager::doingExtraction() && !moverIsEnemy ? battle->extractionZone.get() : nullptr;

    // The flood reads and writes the cells' marks and distances through the grid's lanes.
    PathHelper::newClosedOpenValues();
    // Read after the new marks are taken, so cells closed by earlier searches do not look closed
    // now and the lanes need no clearing. A cell's old distance is harmless too, as it is compared
    // only after this flood has closed the cell.
    const int32_t closed = PathHelper::closedStatus;
    const int32_t w = grid->cellsWide;
    GridCellLanes& lanes = grid->cells->lanes();
    int32_t* const status = lanes.status.data();
    float* const distance = lanes.distanceSoFar.data();
    const int32_t start = xCoordinate + zCoordinate * w;
    distance[start] = 0;
    // The start cell follows its own rule. When only closed doors are wanted, it is listed if it
    // is a Closed or Locked door, without the two-room test applied to the others; otherwise it is
    // listed in any case.
    if (isDoor_) {
        if (myDoorState == doorState::Closed || myDoorState == doorState::Locked || !onlyClosedDoors)
            reached.push_back(this);
        switchColliderOff(*this);
    } else if (!onlyClosedDoors) {
        reached.push_back(this);
    }

    // These buffers and the marks belong to the grid, so a second search on the same grid must not
    // begin while this one runs.
    std::vector<int32_t>& frontier = lanes.frontier;
    std::vector<int32_t>& next = lanes.next;
    frontier.assign(1, start);
    status[start] = closed;
    while (!frontier.empty()) {
        next.clear();
        for (int32_t c : frontier) {
            const float here = distance[c];
            // Turns the slot back into coordinates: slot 23 with w = 10 gives cz = 2 and cx = 3.
            const int32_t cz = c / w, cx = c - cz * w;
            // The scalars are copied into the visit, so that its stores to the lanes cannot make them reload.
            auto visit = [&, here, travelDistance, onlyClosedDoors, moverIsEnemy, closed, status, distance,
                          cells, battle, extraction](const PathHelper::Step& n) {
                const int32_t i = n.index;
                const bool door = n.traits & GridCellLanes::kDoor;
                // Comes before the distance test, so a door just out of reach has its collider
                // switched off as well.
                if (door) switchColliderOff(*cells[i]);
                float d = here + n.length;
                if (d > travelDistance) return;
                // An enemy does not path through a door known to be wedged; other movers are not
                // stopped by this test.
                if (moverIsEnemy && door && battle && battle->knownToBeWedged(cells[i])) return;
                // A search for closed doors ignores room limits, so it can cross cells that belong
                // to no room.
                if (!onlyClosedDoors && !inRoom(i) &&
                    !(extraction && extraction->IsCellWithinZone(*cells[i])))
                    return;
                if (status[i] != closed) {
                    distance[i] = d;
                    // A cell is listed on its first visit only, so the result has no repeats. For
                    // a door search it must be Locked or Closed and join at least two rooms; that
                    // costly test comes last. Cells not listed still carry the flood onwards.
                    if (!onlyClosedDoors || (door &&
                                             (cells[i]->myDoorState == doorState::Locked ||
                                              cells[i]->myDoorState == doorState::Closed) &&
                                             cells[i]->ConnectedRooms().size() >= 2))
                        reached.push_back(cells[i]);
                    next.push_back(i);
                    status[i] = closed;
                } else if (d < distance[i]) {
                    // A shorter way to a cell already reached spreads the improvement onwards.
                    distance[i] = d;
                    // The cell may now stand in the wave twice. That costs a little work but no
                    // correctness, and since each repeat needs a strictly smaller distance, the
                    // flood ends.
                    next.push_back(i);
                }
            };
            PathHelper::forEachAdjacentSlot(*grid, cx, cz, allowHiddenBombs, visit);
        }
        frontier.swap(next);
    }
}

// The same kind of flood, working through the cells' accessors instead of the raw lanes. It
// returns cells rather than soldiers, each one once however many lie there, and the start cell
// itself is not examined. Without a battle the result is empty.
std::vector<GridCell*> GridCell::reachableGuysToRevive(float travelDistance) {
    std::vector<GridCell*> reached;
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, *this)) return reached;
    GridManager& manager = *GridManager::gridManager;
    GameManager* battle = manager.battle.get();

    // As above, new marks first, then the start is closed at distance 0.
    PathHelper::newClosedOpenValues();
    const int32_t closed = PathHelper::closedStatus;
    setPathfindingDistanceSoFar(0);
    setPathfindingStatus(closed);
    std::vector<GridCell*> frontier{this}, next;
    auto revivableHere = [&](GridCell& cell) {
        if (!battle) return false;
        for (const engine::Ref<PlayerCharacter>& soldier : battle->playerCharacters) {
            STACKUP_ASSERT(soldier, "a destroyed soldier is still listed in the battle");
            if (soldier && soldier->canBeRevived() && soldier->MyGridCell() == &cell) return true;
        }
        return false;
    };
    while (!frontier.empty()) {
        next.clear();
        for (GridCell* c : frontier) {
            const float here = c->pathfindingDistanceSoFar();
            // Hidden bombs count as admitted only so that the diagonals beside them stay open; the flood
            // itself never enters a bomb's cell.
            PathHelper::forEachAdjacentCell(*grid, *c, true, [&](GridCell& n) {
                float d = here + stepLength(*c, n);
                // With a travel distance of 2, two straight steps arrive at exactly 2 and are
                // accepted, while a diagonal and a straight step come to about 2.41 and are
                // refused.
                if (d > travelDistance || !n.isPassable() || !manager.roomOfCell(n)) return;
                if (n.pathfindingStatus() != closed) {
                    n.setPathfindingDistanceSoFar(d);
                    if (revivableHere(n)) reached.push_back(&n);
                    next.push_back(&n);
                    n.setPathfindingStatus(closed);
                } else if (d < n.pathfindingDistanceSoFar()) {
                    n.setPathfindingDistanceSoFar(d);
                    next.push_back(&n);
                }
            });
        }
        frontier.swap(next);
    }
    return reached;
}

// Ring by ring through walkable in-room cells, the nearest cell that satisfies `found`; the cell itself when
// none does.
template <class Found>
GridCell* GridCell::nearestCellWhere(Found found) {
    // Tested before the grid is looked up, so a cell that already satisfies `found` needs no grid.
    if (found(*this)) return this;
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, *this)) return this;
    GridManager& manager = *GridManager::gridManager;
    // A set of its own instead of the lanes' marks, so this search leaves the marks and distances
    // of other searches untouched.
    std::unordered_set<const GridCell*> visited{this};
    std::vector<GridCell*> frontier{this}, next;
    while (!frontier.empty()) {
        next.clear();
        for (GridCell* c : frontier) {
            // Cells are tested as their ring comes up. Nearest therefore means fewest steps, a
            // diagonal counting as one, and within a ring the order of discovery decides.
            if (found(*c)) return c;
            // As in the revive flood: a hidden bomb's cell opens diagonals but is never a result.
            PathHelper::forEachAdjacentCell(*grid, *c, true, [&](GridCell& n) {
                // The insertion comes last, so only cells that may be entered are recorded; its
                // `second` is false for a cell met before.
                if (!n.isPassable() || !manager.roomOfCell(n) || !visited.insert(&n).second) return;
                next.push_back(&n);
            });
        }
        frontier.swap(next);
    }
    return this;
}

// When no unclaimed cell can be reached, this cell comes back even though it is claimed, so a
// caller that depends on the result has to test it. The same goes for the unoccupied form below.
GridCell* GridCell::nearestUnclaimedCell() {
    return nearestCellWhere([](const GridCell& c) { return !c.isClaimed(); });
}

GridCell* GridCell::nearestUnoccupiedCell() {
    return nearestCellWhere([](const GridCell& c) { return c.occupants.empty(); });
}
