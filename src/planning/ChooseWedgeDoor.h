#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "grid/WaypointPath.h"
#include "planning/CellMarkers.h"
#include "planning/Choice.h"

class GridCell;
class PlayerCharacter;

// The tool of door wedging: it offers every shut door between two rooms that the soldier reaches within the
// turn, each marked by a wedge icon, and a tap picks one. The route goes from his cell to the door; he works
// from the cell before it.
class ChooseWedgeDoor : public Choice {
public:
    static constexpr float allowedCellYOffset = 0.1f;
    // A hit point snaps to the nearest offered door nearer than this.
    static constexpr float snapDistance = 1.5f;

    explicit ChooseWedgeDoor(PlayerCharacter& activeCharacter);
    // Re-planning: the old route is offered again; its claim on the door is released.
    explicit ChooseWedgeDoor(ChooseWedgeDoor& oldChoice);

    // The wedge icon over an offered door: white over the chosen one, grey over the others.
    struct WedgeIcon {
        GridCell* cell = nullptr;
        bool chosen = false;
    };

    std::unique_ptr<WaypointPath> waypointPath;
    WaypointPath::WaypointList backupPath;
    engine::Ref<PlayerCharacter> activeCharacter;
    float pathLengthLimit = 0;
    std::vector<GridCell*> allowedCells;
    // The cells whose allowed-move markers show.
    CellMarkers allowedMoveIndicators{CellMarkers::AllowedMove};
    std::vector<WedgeIcon> wedgeIcons;
    float timeToMove = 5;

    void initialize() override;
    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override;

    void resetAllowedCells();
    void updateWedgeIcons();
    void publishWedgeIcons() const;
    void clearClaimedFromAllowedCells();
    // The door chosen so far; none before a tap.
    GridCell* chosenDoor() const;

private:
    // Chooses the door under the pointer when it may be chosen; false when nothing was chosen. `inRoom` tells
    // whether the pointer lay over a cell of some room.
    bool chooseDoorUnderPointer(bool& inRoom);
    bool blockedBySoldierWithoutOrder(const GridCell& cell) const;
};
