/*
 * Lays a route walked at half pace, using the same factor of 0.5 for the planning tool and the
 * controller. Unlike the sprint or ghost orders, its constructors write no tactic kind, and
 * executing it only clears the drawing.
 */
#include "ai/orders/MoveHalfSpeed.h"

#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"

#include "combat/PlayerCharacter.h"

MoveHalfSpeed::MoveHalfSpeed(PlayerCharacter& person) : PathTactic(person) {}

MoveHalfSpeed::MoveHalfSpeed(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {}

MoveHalfSpeed::MoveHalfSpeed(const MoveHalfSpeed& old) : PathTactic(old, true) {
    if (old.cwp) adoptTool(cwp, std::make_shared<ChooseWaypointPath>(*old.cwp));
}

void MoveHalfSpeed::assignAI() {
    // The arguments are no morale boost, half speed on, and the factor: a pace of 3 becomes 1.5.
    assignMover(false, true, 0.5f);
}

void MoveHalfSpeed::execute() {
    clearExecutedVisuals(cwp ? cwp->waypointPath.get() : nullptr);
}

MoveHalfSpeed::MoveHalfSpeed(PlayerCharacter& person, PlanningTool planning) : MoveHalfSpeed(person) {
    // This 0.5 must match the one in assignAI, or the route is planned for one speed and walked at
    // another.
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person, 0.5f), planning);
}

MoveHalfSpeed::MoveHalfSpeed(PlayerCharacter& person, GridCell* secondCell, float secondRot,
                             PlanningTool planning)
    : MoveHalfSpeed(person, secondCell, secondRot) {
    adoptTool(cwp, std::make_shared<ChooseWaypointPath>(person, secondCell, secondRot, 0.5f), planning);
}
