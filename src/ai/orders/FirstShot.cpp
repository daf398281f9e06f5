/*
 * Lays a walked route whose controller runs in first-shot mode. The base class keeps the route and
 * builds the mover; this order adds the tactic kind, the waypoint tool and the mode flag.
 * Executing it queues the action tag and clears the drawing, without counting a used tactic.
 */
#include "ai/orders/FirstShot.h"

#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

FirstShot::FirstShot(PlayerCharacter& person) : PathTactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::FirstShot;
}

FirstShot::FirstShot(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.orders.tacticVariation = Character::TacticVariation::FirstShot;
}

// Passing true carries the marker references over, so both orders refer to the same markers and
// clearing either one hands them back.
FirstShot::FirstShot(const FirstShot& old) : PathTactic(old, true) {
    if (old.cwp) adoptTool(cwp, std::make_shared<ChooseWaypointPath>(*old.cwp));
}

void FirstShot::assignAI() {
    // The flag goes on after the mover has become the soldier's controller. Without a laid route
    // assignMover gives null and he keeps the controller he had.
    if (MoveAlongCurvedPathAI* mover = assignMover()) mover->isFirstShot = true;
}

void FirstShot::execute() {
    specialAction();
    clearExecutedVisuals(cwp ? cwp->waypointPath.get() : nullptr);
}

FirstShot::FirstShot(PlayerCharacter& person, PlanningTool planning) : FirstShot(person) {
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person), planning);
}

FirstShot::FirstShot(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool planning)
    : FirstShot(person, secondCell, secondRot) {
    // The tool gets the same second cell and rotation as the base class, so planning and order
    // agree on the breaching place.
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person, secondCell, secondRot), planning);
}
