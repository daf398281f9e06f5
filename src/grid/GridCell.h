#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Character;
class GridCellWorld;
class Room;
class WorldDoor;

// One square cell of a level's grid. The grid owns every cell; everything else holds cells by pointer and
// compares them by identity. Neighbour lookups go through the registered grid manager's first grid.
// A cell starts on a cache line, so the searches read one line per cell.
class alignas(64) GridCell {
public:
    enum class FogOfWarState : int32_t { visible = 0, hidden = 1, revealed = 2 };
    enum class doorState : int32_t { Locked = 0, Open = 1, Closed = 2, Broken = 3, Wedged = 4 };

    // The grid searches read these on every step, so they come first, within the cell's first cache line.
    int32_t xCoordinate = 0;
    int32_t zCoordinate = 0;
    bool passable = false;
    bool isDoor = false;
    bool isBomb = false;
    bool lockPicked = false;
    bool wasWedged = false;
    doorState myDoorState = doorState::Closed;
    FogOfWarState fowState = FogOfWarState::hidden;
    float height = 0;
    int32_t numSuppressing = 0;
    // The path search and the floods keep their working values in GridSearchSpace: after a path search these
    // hold the values of the route's cells, after a flood pathfindingDistanceSoFar holds each reached cell's.
    int32_t pathfindingStatus = -1;
    float pathfindingEstimatedDistance = 0;
    float pathfindingDistanceSoFar = 0;
    float pathfindingEstimatedTotalDistance = 0;
    GridCell* pathfindingParent = nullptr;

    int32_t soundAbsorption = 1;
    int32_t turnClaimed = -1;
    int32_t numSeenBy = 0;
    engine::Ref<GridCellWorld> gridCellWorld;
    engine::Ref<WorldDoor> worldDoor;
    // Characters standing here, in arrival order; a character removes itself when it leaves or is destroyed.
    std::vector<Character*> occupants;
    // One (source x, source z) per suppression applied and not yet removed; created on first use.
    std::unique_ptr<std::vector<engine::Vector2>> suppressedFrom;

    // Cover code tests.
    bool isHalfCover() const { return height == 1.0f; }
    bool isThreeQuartersCover() const { return height > 1.0f && height < 1.3f; }
    bool isFullCover() const { return height > 1.3f && !passable && !isDoor; }
    bool isLeanable() const { return height > 1.1f && !passable && !isDoor; }
    bool isPassable() const { return passable || isDoor; }
    bool isImpassable() const;
    // Doors block while Locked, Closed or Wedged; other passable cells never; other cells above 1.3.
    bool isSightBlockingCell() const {
        if (isDoor)
            return myDoorState == doorState::Locked || myDoorState == doorState::Closed ||
                   myDoorState == doorState::Wedged;
        return !passable && height > 1.3f;
    }
    bool isVisible() const { return fowState == FogOfWarState::visible; }
    bool isSuppressed() const { return numSuppressing > 0; }

    std::vector<GridCell*> GetDirectlyAdjacentCells() const;
    bool hasHalfCover() const;
    bool hasFullCover() const;
    bool isHiddenBombCell() const;
    bool isAdjacentToVisibleBomb() const;
    bool isSuppressedThroughCover() const;
    bool isClaimed() const;
    bool isOccupiedByStationaryEnemy() const;
    std::string ToString() const;
    engine::Vector2 ToVector2() const;

    void claim();
    void unclaim() { turnClaimed = -1; }
    void seen();
    void unseen() { --numSeenBy; }
    void showCell();
    void hideCell();
    void highlightCell(engine::Color colour);
    void applySuppression(const GridCell& source);
    void unapplySuppression(const GridCell& source);
    void setDefaultSoundAbsorption();

    // Doors.
    bool isDoorClosed() const;
    bool isDoorWedged() const { return isDoor && myDoorState == doorState::Wedged; }
    bool canOpenDoor(const Character* theOneWhoKnocks) const;
    bool canCloseDoor() const { return isDoor && myDoorState == doorState::Open; }
    bool canLockDoor() const;
    bool canUnlockDoor() const { return isDoor && myDoorState == doorState::Locked; }
    bool canBreakDoor() const;
    std::vector<Room*> ConnectedRooms() const;
    void openDoor(bool isSecondary, float soundVolume, Character* theOneWhoKnocks);
    void startDoorOpen(bool isSecondary, Character* theOneWhoKnocks);
    void closeDoor();
    void wedgeDoor();
    void breakDoor();
    void lockDoor();
    void unlockDoor();

    // Lookups on the registered grid (none outside it).
    GridCell* upCell() const;
    GridCell* downCell() const;
    GridCell* rightCell() const;
    GridCell* leftCell() const;
    GridCell* upLeftCell() const;
    GridCell* downLeftCell() const;
    GridCell* upRightCell() const;
    GridCell* downRightCell() const;
    std::vector<GridCell*> GetAdjacentCells(bool requirePassable, bool allowHiddenBombs = false);
    engine::Vector3 position() const;
    static float LinearDistanceBetweenCells(const GridCell& a, const GridCell& b);
    float angleToFaceCell(const GridCell& other) const;
    Room* MyRoom() const;

    // Flood fills over the walkable cells (they share the path search's generation marks).
    std::vector<GridCell*> reachableCells(float travelDistance, bool onlyClosedDoors = false,
                                          bool allowHiddenBombs = false);
    std::vector<GridCell*> reachableGuysToRevive(float travelDistance);
    GridCell* nearestUnclaimedCell();
    GridCell* nearestUnoccupiedCell();

    // Cover against a second cell, and leaning around cover.
    bool checkHasFudgedHalfCover(const GridCell& shooterCell) const;
    bool hasHalfCoverFromCell(const GridCell& otherCell) const;
    bool hasHalfCoverFromCellMoving(const GridCell& otherCell) const;
    bool flanksCell(const GridCell& otherCell) const;
    bool hasFullCoverFromCharacter(Character& takingCover, Character& coverFrom);
    GridCell* cellLeaningIntoForCover(float directionOfView, bool& leansLeft) const;
    GridCell* cellLeaningIntoForCover(float directionOfView) const;
    GridCell* cellLeaningIntoForCoverCrouching(float directionOfView, bool& leansLeft) const;
    GridCell* cellLeaningIntoForCoverCrouching(float directionOfView) const;

    // Editor painting: the cell's values and, when it has one, its object's look.
    void SetPassable(bool isPassable);
    void SetHeight(float newHeight);

private:
    void applyOpenedLook();
    void revealRoomsFrom(Character* opener);
    template <class Found>
    GridCell* nearestCellWhere(Found found);
};
