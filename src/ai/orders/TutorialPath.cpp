/*
 * Binds the scripted tutorial move to the shared path order: the planning constructors build the
 * tool, assignAI sets up the mover, and execute clears the visuals.
 */
#include "ai/orders/TutorialPath.h"

#include "combat/PlayerCharacter.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseTutorialPath.h"

TutorialPath::TutorialPath(PlayerCharacter& person) : PathTactic(person) {}

TutorialPath::TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {}

void TutorialPath::assignAI() {
    assignMover(false);
}

// An order laid without a tool has no waypoint path, so null is passed.
void TutorialPath::execute() {
    clearExecutedVisuals(ctp ? ctp->waypointPath.get() : nullptr);
}

TutorialPath::TutorialPath(PlayerCharacter& person, ChooseTutorialPath::TutorialPathSettings tps,
                           PlanningTool planning)
    : TutorialPath(person) {
    adoptTool(ctp, std::make_shared<ChooseTutorialPath>(person, std::move(tps)), planning);
}

// The second cell and facing go to both the base order and the tool, so the two plan from the same
// breaching place.
TutorialPath::TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot,
                           ChooseTutorialPath::TutorialPathSettings tps, PlanningTool planning)
    : TutorialPath(person, secondCell, secondRot) {
    adoptTool(ctp, std::make_shared<ChooseTutorialPath>(person, std::move(tps), secondCell, secondRot),
              planning);
}
