/*
 * Lays a walked route whose controller is flagged as drawing fire. The constructors set the
 * soldier's tactic kind, and the planning ones add a waypoint tool on top of the plain ones. At
 * execution the order counts as a used tactic, queues its tag and removes the route's drawing.
 */
#include "ai/orders/DrawFire.h"

#include "campaign/AchievementManager.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

DrawFire::DrawFire(PlayerCharacter& person) : PathTactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::DrawFire;
}

DrawFire::DrawFire(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.orders.tacticVariation = Character::TacticVariation::DrawFire;
}

// Passing false gives the copy the old route and curves but an empty marker list, so clearing the
// copy returns none of the old order's markers. The tool is copied into a new object rather than
// shared.
DrawFire::DrawFire(const DrawFire& old) : PathTactic(old, false) {
    if (old.cwp) adoptTool(cwp, std::make_shared<ChooseWaypointPath>(*old.cwp));
    if (PlayerCharacter* soldier = person())
        soldier->orders.tacticVariation = Character::TacticVariation::DrawFire;
}

void DrawFire::assignAI() {
    // The mover already belongs to the soldier when the flag is set; it is null when no route was
    // laid, and then nothing is flagged.
    if (MoveAlongCurvedPathAI* mover = assignMover()) mover->isDrawingFire = true;
}

void DrawFire::execute() {
    AchievementManager::useTactic();
    specialAction();
    // With no tool a null planning path is passed, and just the order's own curves and markers are
    // cleared.
    clearExecutedVisuals(cwp ? cwp->waypointPath.get() : nullptr);
}

DrawFire::DrawFire(PlayerCharacter& person, PlanningTool planning) : DrawFire(person) {
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person), planning);
}

DrawFire::DrawFire(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool planning)
    : DrawFire(person, secondCell, secondRot) {
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person, secondCell, secondRot), planning);
}
