#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "planning/CellMarkers.h"
#include "planning/Choice.h"

class Character;
class EquipmentPiece;
class GridCell;
class PlayerCharacter;

// The tool of the consumable order: for a medpack the team-mates to heal within 6 cells (a Medic of level
// 5 or above heals all of them and picks nothing), for the sniper item the enemy to shoot, for anything
// else nothing: the order is confirmed as it stands.
class ChooseUseItem : public Choice {
public:
    static constexpr int maxDistanceToHeal = 6;

    explicit ChooseUseItem(PlayerCharacter& user);
    // Re-planning: the old tool's target is taken over (the medpack's is chosen afresh).
    explicit ChooseUseItem(ChooseUseItem& oldChoice);

    engine::Ref<PlayerCharacter> character;
    EquipmentPiece* itemToUse = nullptr;
    std::vector<GridCell*> allowedCells;
    bool cellsFound = false;
    GridCell* cellToTarget = nullptr;
    // The cells whose "AllowedCell" markers show; the cells the target or heal icons stand over.
    CellMarkers allowedMoveIndicators{CellMarkers::AllowedMove};
    std::vector<GridCell*> iconCells;
    bool hasMedpackPlus = false;
    std::vector<engine::Ref<Character>> targetCharacters;

    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override;

    void selectTarget(GridCell& cell);
    void selectTarget(Character& target);

private:
    bool isMedpack() const;
    bool isSniper() const;
    void medpackChoice();
    void sniperChoice();
    void cleanUp();
    // A target picked by the pointer: selected, and the order panel folds off the cells.
    void pick(GridCell& cell);
    void setIconCells(std::vector<GridCell*> cells);
    // The user's cell when this tool's confirm claimed it, so that a cancel can give it back.
    GridCell* claimedOwnCell_ = nullptr;
};
