#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "planning/CellMarkers.h"
#include "planning/Choice.h"
#include "planning/ChooseThrownLocation.h"

class GridCell;
class PlayerCharacter;

// The tool of the two-grenade order: two targets in the throw range, placed in turn. The first press that
// lands on an allowed cell places (and, held, drags) the first grenade; every later press places or drags
// the second, until undo takes it back. The thrown-location tool's rules hold the doors, pick the cells
// and resolve each throw.
class ChooseThrowTwoGrenades : public Choice {
public:
    ChooseThrowTwoGrenades(PlayerCharacter& thrower, float throwDistance, bool isFlash);
    // Re-planning: both old targets (the second may be none) are offered again.
    ChooseThrowTwoGrenades(PlayerCharacter& thrower, float throwDistance, GridCell* first, GridCell* second,
                           bool isFlash);

    engine::Ref<PlayerCharacter> activeCharacter;
    float maxThrowDistance = 10;
    std::vector<GridCell*> allowedCells;
    std::vector<GridCell*> doorsOpened;
    CellMarkers allowedMoveIndicators{CellMarkers::AllowedMove};
    // The first grenade's fuse reads 2 s, the second's 4 s.
    GrenadeMarker grenadeModel, grenadeModel2;
    BlastRing blastRing;
    GridCell* cellToThrowTo = nullptr;
    GridCell* doorNeedToOpen = nullptr;
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;
    GridCell* cellToThrowTo2 = nullptr;
    GridCell* doorNeedToOpen2 = nullptr;
    GridCell* cellToLeanTo2 = nullptr;
    float angleToThrow2 = 0;
    bool isFlash = false;
    bool placingFirst = false;

    void initialize() override;
    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override { return cellToThrowTo && cellToThrowTo2; }

    void settingCell(GridCell* hitCell, engine::Vector3 hitPoint);
    void mouseUp();
    void unselectLocation();
    void unselectLocation2();
    void undo();
    void clearOutAllowedCells();
    // Gives back the claim this tool's confirm made (a copy of the order re-plans the soldier).
    void releaseClaim();

private:
    void showBlastRingAt(const GridCell& cell);
    void resolveThrows();
    GridCell* claimedOwnCell_ = nullptr;
};
