#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "grid/GridCellLanes.h"
#include "grid/GridCellValue.h"

class Character;
class GameManager;
class GridCellWorld;
class Room;
class WorldDoor;

// One square cell of a level's grid. The grid owns every cell; everything else holds cells by pointer and
// compares them by identity. Neighbour lookups go through the registered grid manager's first grid.
// The values the grid searches read on every step (what admits a cell, and the search values) live in the
// grid's GridCellLanes; the accessors below read and write them there, so they cannot drift apart. A cell
// outside any grid keeps its own.
class GridCell {
public:
    enum class FogOfWarState : int32_t { visible = 0, hidden = 1, revealed = 2 };
    enum class doorState : int32_t { Locked = 0, Open = 1, Closed = 2, Broken = 3, Wedged = 4 };

    GridCell() = default;
    // A cell's place in its grid is its identity: cells are neither copied nor moved.
    GridCell(const GridCell&) = delete;
    GridCell& operator=(const GridCell&) = delete;

    int32_t xCoordinate = 0;
    int32_t zCoordinate = 0;
    bool lockPicked = false;
    bool wasWedged = false;
    // Read as plain values; written through setDoorState and setHeightValue, which keep the lanes and the
    // change counts in step.
    GridCellValue<doorState> myDoorState{doorState::Closed};
    GridCellValue<float> height{0.0f};
    void setDoorState(doorState state);
    void setHeightValue(float value);

    // What admits a cell to the searches; setting one updates the grid's mirror of it.
    bool passable() const { return passable_; }
    void setPassableFlag(bool value);
    bool isDoor() const { return isDoor_; }
    void setDoorFlag(bool value);
    bool isBomb() const { return isBomb_; }
    void setBombFlag(bool value);
    FogOfWarState fowState() const { return fowState_; }
    void setFowState(FogOfWarState state);
    int32_t numSuppressing() const { return numSuppressing_; }
    void setNumSuppressing(int32_t count);

    // The search values (see PathHelper). After a path search or a flood they hold the values of every cell
    // it reached.
    int32_t pathfindingStatus() const { return lanes_ ? lanes_->status[slot_] : -1; }
    void setPathfindingStatus(int32_t mark) { lanes().status[slot_] = mark; }
    float pathfindingEstimatedDistance() const { return lanes_ ? lanes_->estimatedDistance[slot_] : 0.0f; }
    void setPathfindingEstimatedDistance(float d) { lanes().estimatedDistance[slot_] = d; }
    float pathfindingDistanceSoFar() const { return lanes_ ? lanes_->distanceSoFar[slot_] : 0.0f; }
    void setPathfindingDistanceSoFar(float d) { lanes().distanceSoFar[slot_] = d; }
    float pathfindingEstimatedTotalDistance() const {
        return lanes_ ? lanes_->estimatedTotalDistance[slot_] : 0.0f;
    }
    void setPathfindingEstimatedTotalDistance(float d) { lanes().estimatedTotalDistance[slot_] = d; }
    GridCell* pathfindingParent() const { return lanes_ ? lanes_->parent[slot_] : nullptr; }
    void setPathfindingParent(GridCell* cell) { lanes().parent[slot_] = cell; }

    int32_t soundAbsorption = 1;
    int32_t turnClaimed = -1;
    int32_t numSeenBy = 0;
    engine::Ref<GridCellWorld> gridCellWorld;
    engine::Ref<WorldDoor> worldDoor;
    // Characters standing here, in arrival order; a character removes itself when it leaves or is destroyed,
    // so every listed one is alive (occupant() and GridManager::Validate check it).
    std::vector<engine::Ref<Character>> occupants;
    // One (source x, source z) per suppression applied and not yet removed; created on first use.
    std::unique_ptr<std::vector<engine::Vector2>> suppressedFrom;

    // Cover code tests.
    bool isHalfCover() const { return height == 1.0f; }
    bool isThreeQuartersCover() const { return height > 1.0f && height < 1.3f; }
    bool isFullCover() const { return height > 1.3f && !passable_ && !isDoor_; }
    bool isLeanable() const { return height > 1.1f && !passable_ && !isDoor_; }
    bool isPassable() const { return passable_ || isDoor_; }
    bool isImpassable() const;
    // Doors block while Locked, Closed or Wedged; other passable cells never; other cells above 1.3.
    bool isSightBlockingCell() const {
        if (isDoor_)
            return myDoorState == doorState::Locked || myDoorState == doorState::Closed ||
                   myDoorState == doorState::Wedged;
        return !passable_ && height > 1.3f;
    }
    bool isVisible() const { return fowState_ == FogOfWarState::visible; }
    bool isSuppressed() const { return numSuppressing_ > 0; }
    // How many times any cell's passable or door flag, height, door state or suppression count has been set,
    // or a cell has been bound to a slot of lanes. It only grows, so what was worked out from those values
    // may be kept for as long as it stands still.
    static uint64_t flagChanges();
    // The same without the suppression counts: what sight reads of the cells (see isSightBlockingCell and the
    // cover tests) has stayed as it was for as long as this stands still.
    static uint64_t sightChanges();

    // Occupant i, which must still be alive (asserted).
    Character* occupant(size_t i) const;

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
    bool isDoorWedged() const { return isDoor_ && myDoorState == doorState::Wedged; }
    bool canOpenDoor(const Character* theOneWhoKnocks) const;
    bool canCloseDoor() const { return isDoor_ && myDoorState == doorState::Open; }
    bool canLockDoor() const;
    bool canUnlockDoor() const { return isDoor_ && myDoorState == doorState::Locked; }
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
    // Inline: asked for every pair of characters and every scanned cell, every tick.
    static float LinearDistanceBetweenCells(const GridCell& a, const GridCell& b) {
        float dx = float(a.xCoordinate - b.xCoordinate);
        float dz = float(a.zCoordinate - b.zCoordinate);
        return std::sqrt(dx * dx + dz * dz);
    }
    float angleToFaceCell(const GridCell& other) const;
    Room* MyRoom() const;

    // Flood fills over the walkable cells (they share the path search's generation marks).
    std::vector<GridCell*> reachableCells(float travelDistance, bool onlyClosedDoors = false,
                                          bool allowHiddenBombs = false);
    // The same into `reached` (emptied first), so that a caller flooding again and again keeps its storage.
    void reachableCells(std::vector<GridCell*>& reached, float travelDistance, bool onlyClosedDoors = false,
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
    friend class GridCellArray;

    // Binds the cell to slot `slot` of a grid's lanes, moving its values there; with none, the cell takes
    // them back into lanes of its own.
    void bindLanes(GridCellLanes* lanes, size_t slot);
    // The lanes the cell's values live in, made for a cell outside any grid on its first write.
    GridCellLanes& lanes();
    uint8_t traits() const;
    void refreshTraits() {
        if (lanes_) lanes_->traits[slot_] = traits();
    }
    // The battle played on the grid holding this cell (see GridManager::battle); none for a cell off the
    // registered grid or on a bare one.
    GameManager* battleOnGrid() const;
    void applyOpenedLook();
    void revealRoomsFrom(Character* opener);
    template <class Found>
    GridCell* nearestCellWhere(Found found);

    bool passable_ = false;
    bool isDoor_ = false;
    bool isBomb_ = false;
    FogOfWarState fowState_ = FogOfWarState::hidden;
    int32_t numSuppressing_ = 0;
    GridCellLanes* lanes_ = nullptr;
    size_t slot_ = 0;
    std::unique_ptr<GridCellLanes> ownLanes_;
};
