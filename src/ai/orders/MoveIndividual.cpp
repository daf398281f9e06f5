/*
 * Serves both walking and suppressing with one order. When confirmed, a plain order hands its
 * route to a mover, while a suppressing one gets a firing controller and a list of cells, computed
 * on the spot if none was laid. The planning constructors add the waypoint tool, and executing the
 * order clears what was drawn.
 */
#include "ai/orders/MoveIndividual.h"

#include "campaign/AchievementManager.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"

#include <algorithm>

#include "ai/FieldOfViewHelper.h"
#include "ai/controllers/SuppressingFireAI.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"

MoveIndividual::MoveIndividual(PlayerCharacter& person) : PathTactic(person) {}

MoveIndividual::MoveIndividual(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {}

// The copy shares the old order's cell list through the pointer. Computing a list later puts a new
// one in its place and does not alter the shared one.
MoveIndividual::MoveIndividual(const MoveIndividual& old)
    : PathTactic(old, true),
      isMoraleBoost(old.isMoraleBoost),
      isSuppressing(old.isSuppressing),
      suppressedCells(old.suppressedCells) {
    if (old.cwp) adoptTool(cwp, std::make_shared<ChooseWaypointPath>(*old.cwp));
}

void MoveIndividual::assignAI() {
    if (!isSuppressing) {
        assignMover(isMoraleBoost);
        return;
    }
    // Only a null list is computed; a list that was laid but is empty stays empty. This runs
    // before the soldier check because the method copes with a missing soldier itself.
    if (!suppressedCells) computeSuppressedCells();
    PlayerCharacter* soldier = person();
    if (!soldier) return;
    // The fan faces where the route's first placement faces: a suppressing soldier stays on his cell.
    const float facing = !paths.empty() && paths[0]->Length() > 0 ? paths[0]->getPlacement(0)->rot
                                                                  : soldier->sight.directionOfView;
    // The length test above keeps getPlacement(0) from being called on an empty route; the
    // soldier's present view direction is the fallback.
    soldier->assignController(std::make_unique<SuppressingFireAI>(*soldier, facing, suppressedCells, 0.3f,
                                                                  soldier->sight.cellLeaningInto));
}

void MoveIndividual::computeSuppressedCells() {
    // The list is created before the early return, so the controller gets an empty list rather
    // than a null one when the soldier has no cell.
    suppressedCells = std::make_shared<std::vector<GridCell*>>();
    PlayerCharacter* soldier = person();
    GridCell* own = soldier ? soldier->MyGridCell() : nullptr;
    if (!own) {
        engine::Log::Warning(
            "a suppress order was confirmed for a soldier on no cell; it suppresses nothing");
        return;
    }
    const float facing = soldier->sight.directionOfView;
    // Standing cover is tried first and crouching cover second. If neither gives a cell, lean
    // stays null and the view is taken with no lean cell.
    GridCell* lean = own->cellLeaningIntoForCover(facing);
    if (!lean) lean = own->cellLeaningIntoForCoverCrouching(facing);
    // The modifier is scaled by ten and rounded to a whole width: 1 gives 10 and 1.2 gives 12.
    const int width = engine::Mathf::RoundToInt(EquipmentBonuses::SuppressionWidthModifier(*soldier) * 10);
    *suppressedCells =
        FieldOfViewHelper::visibleCells(*own, lean, width, facing, soldier->sight.maxVisionDistance);
    // The soldier's own cell and the one he leans into are dropped so that he does not fire into
    // them.
    std::erase_if(*suppressedCells, [&](GridCell* c) { return c == own || c == lean; });
}

void MoveIndividual::execute() {
    // Only suppressing counts as a tactic; a plain move or hold does not.
    if (isSuppressing) AchievementManager::useTactic();
    clearExecutedVisuals(cwp ? cwp->waypointPath.get() : nullptr);
}

MoveIndividual::MoveIndividual(PlayerCharacter& person, PlanningTool planning) : MoveIndividual(person) {
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person), planning);
}

MoveIndividual::MoveIndividual(PlayerCharacter& person, GridCell* secondCell, float secondRot,
                               PlanningTool planning)
    : MoveIndividual(person, secondCell, secondRot) {
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person, secondCell, secondRot), planning);
}
