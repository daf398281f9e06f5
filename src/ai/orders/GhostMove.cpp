/*
 * Lays a route with the sprint tool but walks it at normal pace, through a controller flagged as a
 * ghost. The speed factor has to be 1 in two places, the planning tool and the controller, so each
 * path that creates a tool resets it after adoption. Executing the order queues the tag and clears
 * the drawing.
 */
#include "ai/orders/GhostMove.h"

#include "grid/WaypointPath.h"
#include "planning/ChooseSprintPath.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

GhostMove::GhostMove(PlayerCharacter& person) : PathTactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::Ghost;
}

GhostMove::GhostMove(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.orders.tacticVariation = Character::TacticVariation::Ghost;
}

GhostMove::GhostMove(const GhostMove& old) : PathTactic(old, true) {
    if (old.csp) {
        // The tool is copied, not shared, so setting its factor below leaves the old order's tool
        // alone.
        adoptTool(csp, std::make_shared<ChooseSprintPath>(*old.csp));
        csp->speedFactor = 1;  // a ghost walks at his own pace
    }
    if (PlayerCharacter* soldier = person())
        soldier->orders.tacticVariation = Character::TacticVariation::Ghost;
}

void GhostMove::assignAI() {
    // False and 1 take the sprint form of the controller without its sprinting or extra speed. A
    // null mover means no route was laid.
    if (MoveAlongCurvedPathAI* mover = assignSprinter(false, 1)) mover->isGhost = true;
}

void GhostMove::execute() {
    specialAction();
    clearExecutedVisuals(csp ? csp->waypointPath.get() : nullptr);
}

GhostMove::GhostMove(PlayerCharacter& person, PlanningTool planning) : GhostMove(person) {
    adoptTool(csp, std::make_shared<ChooseSprintPath>(person), planning);
    // This must follow adoptTool, which fills csp; before that the pointer is null.
    csp->speedFactor = 1;
}

GhostMove::GhostMove(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool planning)
    : GhostMove(person, secondCell, secondRot) {
    adoptTool(csp, std::make_shared<ChooseSprintPath>(person, secondCell, secondRot), planning);
    csp->speedFactor = 1;
}
