/*
 * Builds on the path order to walk a soldier up to a door and wedge it. The route carries the
 * whole plan: assignAI reads the door and the working cell from its last two cells and passes them
 * to the mover.
 */
#include "ai/orders/WedgeDoor.h"

#include "campaign/AchievementManager.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseWedgeDoor.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"

WedgeDoor::WedgeDoor(PlayerCharacter& person) : PathTactic(person) {}

WedgeDoor::WedgeDoor(PlayerCharacter& person, PlanningTool planning) : WedgeDoor(person) {
    adoptTool(cwd, std::make_shared<ChooseWedgeDoor>(person), planning);
}

WedgeDoor::WedgeDoor(const WedgeDoor& old) : PathTactic(old, true) {
    if (old.cwd) adoptTool(cwd, std::make_shared<ChooseWedgeDoor>(*old.cwd));
}

void WedgeDoor::assignAI() {
    // A one-cell route has no cell before the door, so it is refused before the controller is
    // replaced. A missing route is left to assignMover; the lines after it need a route whenever a
    // mover comes back.
    if (!paths.empty() && paths.front() && paths.front()->Length() < 2) {
        engine::Log::Warning(
            "a wedge order's route must end on the door past the cell it is wedged from; "
            "the soldier keeps the controller he had");
        return;
    }
    MoveAlongCurvedPathAI* mover = assignMover();
    if (!mover) return;
    mover->isWedgeMan = true;
    // For a route A, B, D the soldier wedges D from B. An end cell that is no door is only logged,
    // and the mover stays assigned.
    mover->doorToWedge = paths.front()->lastCell();
    mover->cellToWedgeFrom = paths.front()->secondLastCell();
    if (!mover->doorToWedge->isDoor())
        engine::Log::Warning("a wedge order's route ends on " + mover->doorToWedge->ToString() +
                             ", which is no door");
}

void WedgeDoor::execute() {
    AchievementManager::useTactic();
    if (cwd) cwd->waypointPath->clear();
    clearExecutedVisuals(cwd ? cwd->waypointPath.get() : nullptr);
}
