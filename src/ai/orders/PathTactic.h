#pragma once
#include <memory>

#include "ai/orders/Tactic.h"

class GridCell;
class WaypointPath;
class MoveAlongCurvedPathAI;

// The orders whose plan is a route the soldier walks (the move family, half speed, sprint, ghost, first
// shot, draw fire, door wedging, the tutorial's path): their three ways of being built, handing the laid
// route to the movement controller, and clearing the route's markers when the action phase starts.
class PathTactic : public Tactic {
public:
    explicit PathTactic(PlayerCharacter& person);
    // For a soldier outside the building: the route must lead through the breaching place first.
    PathTactic(PlayerCharacter& person, GridCell* secondCell, float secondRot);
    // Brings the old order's plan back: its route, spline and markers (or, without `keepGraphics`, a new
    // empty marker list).
    PathTactic(const PathTactic& old, bool keepGraphics);

    // Hides the route's markers without handing them back (nothing of the game calls it while planning
    // has no tool).
    void disableVisuals();
    void releaseVisuals() override { clearVisuals(); }

protected:
    // Removes the route's drawing and hands its markers back to their pool.
    void clearVisuals();
    // The same as the order executes: the tool's planning path (when there is one) is cleared too, so its
    // pooled legs and tick marks go back to their pools.
    void clearExecutedVisuals(WaypointPath* planningPath);
    // Queues the analytics tag of a class-specific move.
    void specialAction();
    // The laid route's controller for the soldier, made his controller for the turn; none, with a warning,
    // when no route was laid.
    MoveAlongCurvedPathAI* assignMover(bool isMoraleBoost = false);
    MoveAlongCurvedPathAI* assignMover(bool isMoraleBoost, bool halfSpeed, float speedFactor);
    MoveAlongCurvedPathAI* assignSprinter(bool sprinting, float speedFactor);

private:
    bool routeLaid(const char* order) const;
    MoveAlongCurvedPathAI* adopt(std::unique_ptr<MoveAlongCurvedPathAI> mover);
};
