/*
 * Lays a route that is run at the order's speed factor, 1.5 by default. The constructors set the
 * tactic kind and the planning ones add the sprint tool. Executing the order counts a used tactic,
 * queues the tag and clears the drawing.
 */
#include "ai/orders/Sprint.h"

#include "campaign/AchievementManager.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseSprintPath.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

Sprint::Sprint(PlayerCharacter& person) : PathTactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::Sprint;
}

Sprint::Sprint(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.orders.tacticVariation = Character::TacticVariation::Sprint;
}

// The old order's factor is carried over, so a changed value survives copying; the tool is
// duplicated and the markers are kept.
Sprint::Sprint(const Sprint& old) : PathTactic(old, true), speedFactor(old.speedFactor) {
    if (old.csp) adoptTool(csp, std::make_shared<ChooseSprintPath>(*old.csp));
}

void Sprint::assignAI() {
    // The returned mover is not needed, because sprinting and the factor go in through its
    // constructor. At 1.5 a pace of 2 becomes 3.
    assignSprinter(true, speedFactor);
}

void Sprint::execute() {
    AchievementManager::useTactic();
    specialAction();
    clearExecutedVisuals(csp ? csp->waypointPath.get() : nullptr);
}

Sprint::Sprint(PlayerCharacter& person, PlanningTool planning) : Sprint(person) {
    adoptTool(csp, std::make_shared<ChooseSprintPath>(person), planning);
}

Sprint::Sprint(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool planning)
    : Sprint(person, secondCell, secondRot) {
    // The delegated constructor has set the kind and breaching place before the tool is adopted.
    adoptTool(csp, std::make_shared<ChooseSprintPath>(person, secondCell, secondRot), planning);
}
