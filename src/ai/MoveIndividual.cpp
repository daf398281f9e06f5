/*
 * Assigns a confirmed individual move: a plain one goes straight to the mover, while a suppressing
 * one first needs the list of cells the soldier covers with fire. That list is worked out once, at
 * the first assignment, from his cell and facing at that moment. Copies of the tactic share a list
 * that already exists.
 */
#include "ai/MoveIndividual.h"

#include <algorithm>

#include "ai/FieldOfViewHelper.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"

MoveIndividual::MoveIndividual(PlayerCharacter& person) : PathTactic(person) {}

MoveIndividual::MoveIndividual(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {}

MoveIndividual::MoveIndividual(const MoveIndividual& old)
    : PathTactic(old, true),
      isMoraleBoost(old.isMoraleBoost),
      isSuppressing(old.isSuppressing),
      suppressedCells(old.suppressedCells) {}

void MoveIndividual::assignAI() {
    if (!isSuppressing) {
        assignMover(isMoraleBoost);
        return;
    }
    if (!suppressedCells) computeSuppressedCells();
    // Joined with the suppressing-fire controller: SuppressingFireAI(soldier, the facing of the route's
    // first placement, suppressedCells, 0.3 s between shots, soldier.cellLeaningInto) becomes the
    // soldier's controller.
}

void MoveIndividual::computeSuppressedCells() {
    // Made before the checks below, so a soldier on no cell ends with an empty list rather than a
    // null one, and a later assignAI does not compute again.
    suppressedCells = std::make_shared<std::vector<GridCell*>>();
    PlayerCharacter* soldier = person();
    GridCell* own = soldier ? soldier->MyGridCell() : nullptr;
    if (!own) {
        engine::Log::Warning(
            "a suppress order was confirmed for a soldier on no cell; it suppresses nothing");
        return;
    }
    const float facing = soldier->directionOfView;
    // The crouching lean is asked for only when the first call gives none; with neither, the view
    // starts from his own cell.
    GridCell* lean = own->cellLeaningIntoForCover(facing);
    if (!lean) lean = own->cellLeaningIntoForCoverCrouching(facing);
    // The cone's half angle in whole degrees: a modifier of 1.5 gives 15, so 15 degrees to each
    // side of the facing.
    const int width = engine::Mathf::RoundToInt(EquipmentBonuses::SuppressionWidthModifier(*soldier) * 10);
    *suppressedCells = FieldOfViewHelper::visibleCells(*own, lean, width, facing, soldier->maxVisionDistance);
    std::erase_if(*suppressedCells, [&](GridCell* c) { return c == own || c == lean; });
}

void MoveIndividual::execute() {
    clearVisuals();
}
