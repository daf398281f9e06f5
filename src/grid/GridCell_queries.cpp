// Neighbour lookups, distances, rooms and the flood fills of a cell.
#include <cmath>
#include <unordered_set>

#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "grid/GridSearchSpace.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/Room.h"

namespace {
GridCell* registeredCell(int32_t x, int32_t z) {
    GridManager* manager = GridManager::gridManager.get();
    return manager ? manager->getCell(x, z) : nullptr;
}

const GridManager::Grid* registeredGrid() {
    GridManager* manager = GridManager::gridManager.get();
    return manager && manager->hasGrid() ? &manager->grid() : nullptr;
}

bool onGrid(const GridManager::Grid& grid, const GridCell& cell) {
    return grid.contains(cell.xCoordinate, cell.zCoordinate) &&
           grid.get(cell.xCoordinate, cell.zCoordinate) == &cell;
}

const float kDiagonalStep = std::sqrt(2.0f);

// The centre distance of one step to a neighbour: 1 straight, the square root of 2 diagonally.
float stepLength(const GridCell& a, const GridCell& b) {
    static const float diagonal = std::sqrt(2.0f);
    return a.xCoordinate != b.xCoordinate && a.zCoordinate != b.zCoordinate ? diagonal : 1.0f;
}

void switchColliderOff(GridCell& door) {
    if (GridCellWorld* world = door.gridCellWorld.get())
        if (world->hasCollider) world->colliderEnabled = false;
}
}  // namespace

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
    if (!manager || !manager->hasGrid()) return {float(xCoordinate), -0.5f, float(zCoordinate)};
    const GridManager::Grid& grid = manager->grid();
    return {grid.firstCellPosition.x + grid.cellSize * float(xCoordinate), -0.5f,
            grid.firstCellPosition.z + grid.cellSize * float(zCoordinate)};
}

float GridCell::LinearDistanceBetweenCells(const GridCell& a, const GridCell& b) {
    float dx = float(a.xCoordinate - b.xCoordinate);
    float dz = float(a.zCoordinate - b.zCoordinate);
    return std::sqrt(dx * dx + dz * dz);
}

float GridCell::angleToFaceCell(const GridCell& other) const {
    float angle = std::atan2(float(other.xCoordinate - xCoordinate), float(other.zCoordinate - zCoordinate)) *
                  57.29578f;
    return angle < 0 ? angle + 360.0f : angle;
}

Room* GridCell::MyRoom() const {
    GridManager* manager = GridManager::gridManager.get();
    if (manager && manager->hasGrid() && Room::allRooms()) return manager->roomOfCell(*this);
    for (Room* room : Room::roomsInOrder())
        if (room && room->IsCellWithinZone(*this)) return room;
    return nullptr;
}

std::vector<GridCell*> GridCell::reachableCells(float travelDistance, bool onlyClosedDoors,
                                                bool allowHiddenBombs) {
    std::vector<GridCell*> reached;
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, *this)) return reached;
    GridManager& manager = *GridManager::gridManager;
    const std::vector<Room*>* roomTable = manager.roomTable();
    auto inRoom = [&](const GridCell& n) {
        return roomTable ? (*roomTable)[size_t(n.xCoordinate + n.zCoordinate * grid->cellsWide)] != nullptr
                         : manager.roomOfCell(n) != nullptr;
    };
    GameManager* battle = GameManager::m.get();
    const bool moverIsEnemy = !occupants.empty() && occupants.front() && occupants.front()->isEnemy();
    Zone* extraction =
        battle && GameManager::doingExtraction() && !moverIsEnemy ? battle->extractionZone : nullptr;

    // The flood keeps its marks and distances in the workspace; each reached cell's own distance is kept
    // up to date as well, for readers after the flood.
    PathHelper::newClosedOpenValues();
    const int32_t closed = PathHelper::closedStatus;
    const int32_t w = grid->cellsWide;
    GridSearchSpace& space = GridSearchSpace::withRoomFor(size_t(w) * size_t(grid->cellsLong));
    int32_t* const status = space.status.data();
    float* const distance = space.distanceSoFar.data();
    const int32_t start = xCoordinate + zCoordinate * w;
    pathfindingDistanceSoFar = distance[start] = 0;
    if (isDoor) {
        if (myDoorState == doorState::Closed || myDoorState == doorState::Locked || !onlyClosedDoors)
            reached.push_back(this);
        switchColliderOff(*this);
    } else if (!onlyClosedDoors) {
        reached.push_back(this);
    }

    std::vector<int32_t>& frontier = space.frontier;
    std::vector<int32_t>& next = space.next;
    frontier.assign(1, start);
    status[start] = closed;
    while (!frontier.empty()) {
        next.clear();
        for (int32_t c : frontier) {
            const float here = distance[c];
            const int32_t cx = c % w, cz = c / w;
            PathHelper::forEachAdjacentSlot(
                *grid, cx, cz, allowHiddenBombs, [&](GridCell& n, int32_t i, bool diagonal) {
                    if (n.isDoor) switchColliderOff(n);
                    float d = here + (diagonal ? kDiagonalStep : 1.0f);
                    if (d > travelDistance) return;
                    if (moverIsEnemy && n.isDoor && battle && battle->knownToBeWedged(&n)) return;
                    if (!onlyClosedDoors && !(roomTable ? (*roomTable)[size_t(i)] != nullptr : inRoom(n)) &&
                        !(extraction && extraction->IsCellWithinZone(n)))
                        return;
                    if (status[i] != closed) {
                        n.pathfindingDistanceSoFar = distance[i] = d;
                        if (!onlyClosedDoors ||
                            (n.isDoor &&
                             (n.myDoorState == doorState::Locked || n.myDoorState == doorState::Closed) &&
                             n.ConnectedRooms().size() >= 2))
                            reached.push_back(&n);
                        next.push_back(i);
                        status[i] = closed;
                    } else if (d < distance[i]) {
                        // A shorter way to a cell already reached spreads the improvement onwards.
                        n.pathfindingDistanceSoFar = distance[i] = d;
                        next.push_back(i);
                    }
                });
        }
        frontier.swap(next);
    }
    return reached;
}

std::vector<GridCell*> GridCell::reachableGuysToRevive(float travelDistance) {
    std::vector<GridCell*> reached;
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, *this)) return reached;
    GridManager& manager = *GridManager::gridManager;
    GameManager* battle = GameManager::m.get();

    PathHelper::newClosedOpenValues();
    const int32_t closed = PathHelper::closedStatus;
    pathfindingDistanceSoFar = 0;
    pathfindingStatus = closed;
    std::vector<GridCell*> frontier{this}, next;
    auto revivableHere = [&](GridCell& cell) {
        if (!battle) return false;
        for (PlayerCharacter* soldier : battle->playerCharacters)
            if (soldier && soldier->canBeRevived() && soldier->MyGridCell() == &cell) return true;
        return false;
    };
    while (!frontier.empty()) {
        next.clear();
        for (GridCell* c : frontier) {
            const float here = c->pathfindingDistanceSoFar;
            PathHelper::forEachAdjacentCell(*grid, *c, true, [&](GridCell& n) {
                float d = here + stepLength(*c, n);
                if (d > travelDistance || !manager.roomOfCell(n)) return;
                if (n.pathfindingStatus != closed) {
                    n.pathfindingDistanceSoFar = d;
                    if (revivableHere(n)) reached.push_back(&n);
                    next.push_back(&n);
                    n.pathfindingStatus = closed;
                } else if (d < n.pathfindingDistanceSoFar) {
                    n.pathfindingDistanceSoFar = d;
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
    if (found(*this)) return this;
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, *this)) return this;
    GridManager& manager = *GridManager::gridManager;
    std::unordered_set<const GridCell*> visited{this};
    std::vector<GridCell*> frontier{this}, next;
    while (!frontier.empty()) {
        next.clear();
        for (GridCell* c : frontier) {
            if (found(*c)) return c;
            PathHelper::forEachAdjacentCell(*grid, *c, true, [&](GridCell& n) {
                if (!manager.roomOfCell(n) || !visited.insert(&n).second) return;
                next.push_back(&n);
            });
        }
        frontier.swap(next);
    }
    return this;
}

GridCell* GridCell::nearestUnclaimedCell() {
    return nearestCellWhere([](const GridCell& c) { return !c.isClaimed(); });
}

GridCell* GridCell::nearestUnoccupiedCell() {
    return nearestCellWhere([](const GridCell& c) { return c.occupants.empty(); });
}
