#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "planning/CellMarkers.h"
#include "planning/Choice.h"

class Character;
class GridCell;
class PlayerCharacter;

// The tool of the revive order: the fallen team-mate (down, or dead but not for good) whom the soldier can
// reach this turn. The first candidate in squad order is preselected; pressing another picks him.
class ChooseStabilize : public Choice {
public:
    explicit ChooseStabilize(PlayerCharacter& reviver);
    // Re-planning: the old tool's target is kept until the candidates are found again.
    explicit ChooseStabilize(ChooseStabilize& oldChoice);

    engine::Ref<PlayerCharacter> character;
    // Found on the first polled frame; emptied by confirm and cancel so a finished tool offers nothing.
    std::vector<GridCell*> allowedCells;
    bool cellsFound = false;
    std::vector<engine::Ref<Character>> allowedMans;
    GridCell* cellToTarget = nullptr;
    engine::Ref<Character> targetCharacter;
    // The cells whose "AllowedCell" markers show, and whether the revive icon shows over the target.
    CellMarkers allowedMoveIndicators{CellMarkers::AllowedMove};
    bool reviveIconShown = false;

    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override { return targetCharacter.get() != nullptr; }

    void selectTarget(Character& target);
    void selectTarget(GridCell& cell);
    void showReviveIcon() const;

private:
    void findAllowedReviveCells();
    void cleanUp();
    // A target picked by the pointer: selected, and the order panel folds off the cells.
    void pick(Character& target);
    // The candidate standing in an allowed cell; none for any other cell.
    Character* candidateIn(const GridCell* cell) const;
    // The soldier under the pointer (his collider), or the cell under it, snapped to an allowed cell.
    void pointed(PlayerCharacter*& soldier, GridCell*& cell) const;
    // The cells this tool's confirm claimed, released again on cancel.
    std::vector<GridCell*> claimed_;
};
