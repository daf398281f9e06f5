/*
 * Holds what the route-based orders share: storing and copying the route, building its controller
 * and removing its drawing. A derived order calls one of the assign methods, which check that a
 * route exists, build the mover and make it the soldier's controller. They return that mover so
 * the order can set its own flags, or null if there was no route. At execution the planning path
 * is cleared first, then the order's curves and markers.
 */
#include "ai/orders/PathTactic.h"

#include <string>
#include <utility>
#include "ai/ActionTags.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "grid/CurvedPath.h"
#include "grid/PathMarkers.h"
#include "grid/PathNodeGraphic.h"
#include "grid/WaypointPath.h"
#include "mission/GameManager.h"

namespace {}  // namespace

PathTactic::PathTactic(PlayerCharacter& person) : Tactic(person) {
    hasGraphics = true;
}

// A null cell is tolerated: secondWaypoint stays unset and the order behaves like one built
// without a breaching place.
PathTactic::PathTactic(PlayerCharacter& person, GridCell* secondCell, float secondRot) : PathTactic(person) {
    if (secondCell)
        secondWaypoint.emplace(secondCell, secondRot);
    else
        engine::Log::Warning(
            "a breaching order was built without a breaching place; its route is laid as is");
}

// The curves are shared pointers, so both orders hold the same ones, and destroying a line through
// one order removes it for the other.
PathTactic::PathTactic(const PathTactic& old, bool keepGraphics) : Tactic(old) {
    paths = old.paths;
    curvedPaths = old.curvedPaths;
    secondWaypoint = old.secondWaypoint;
    allChoicesMade = old.allChoicesMade;
    hasGraphics = true;
    if (keepGraphics) graphics = old.graphics;
}

void PathTactic::clearVisuals() {
    for (const std::shared_ptr<CurvedPath>& curve : curvedPaths)
        if (curve) curve->destroyLine();
    // Back where they came from: a pooled marker to its pool, one made for want of a pool destroyed.
    for (const engine::Ref<PathNodeGraphic>& marker : graphics) {
        // A reference whose marker no longer exists gives null and is skipped.
        if (PathNodeGraphic* m = marker.get()) {
            // The marker is switched off before it is handed back, so it does not stay visible
            // while unused.
            m->SetActive(false);
            PathMarkers::Return(m);
        }
    }
}

void PathTactic::clearExecutedVisuals(WaypointPath* planningPath) {
    // Null means the order has no planning tool, and then just its own drawing is removed.
    if (planningPath) planningPath->clear();
    clearVisuals();
}

void PathTactic::disableVisuals() {
    for (const engine::Ref<PathNodeGraphic>& marker : graphics) {
        if (PathNodeGraphic* m = marker.get()) {
            m->SetEnabled(false);
            m->SetActive(false);
        }
    }
}

void PathTactic::specialAction() {
    ActionTags::Schedule(ActionTags::kSpecialAction);
}

// Only the first path and first curve are tested, because the assign methods use only index 0. A
// list whose first entry is null counts as no route. The name passed in serves just the warning.
bool PathTactic::routeLaid(const char* order) const {
    if (person() && !paths.empty() && paths.front() && !curvedPaths.empty() && curvedPaths.front())
        return true;
    engine::Log::Warning(std::string("a ") + order +
                         " order was confirmed without a route; the soldier keeps " +
                         "the controller he had");
    return false;
}

// Call this only after routeLaid has succeeded, since person() is dereferenced unchecked. The
// soldier takes ownership; the returned pointer is a borrowed one for setting flags and must not
// be deleted or kept beyond the controller's life.
MoveAlongCurvedPathAI* PathTactic::adopt(std::unique_ptr<MoveAlongCurvedPathAI> mover) {
    return &static_cast<MoveAlongCurvedPathAI&>(person()->assignController(std::move(mover)));
}

MoveAlongCurvedPathAI* PathTactic::assignMover(bool isMoraleBoost) {
    if (!routeLaid("move")) return nullptr;
    return adopt(std::make_unique<MoveAlongCurvedPathAI>(*person(), paths[0], curvedPaths[0], isMoraleBoost));
}

// This overload needs all three arguments; calls with one or none go to the version above, which
// passes no speed factor.
MoveAlongCurvedPathAI* PathTactic::assignMover(bool isMoraleBoost, bool halfSpeed, float speedFactor) {
    if (!routeLaid("half-speed move")) return nullptr;
    return adopt(std::make_unique<MoveAlongCurvedPathAI>(*person(), paths[0], curvedPaths[0], isMoraleBoost,
                                                         halfSpeed, speedFactor));
}

// The bool here means sprinting, not morale boost. The bool and float together select a different
// controller constructor from the two movers above.
MoveAlongCurvedPathAI* PathTactic::assignSprinter(bool sprinting, float speedFactor) {
    if (!routeLaid("sprint")) return nullptr;
    return adopt(
        std::make_unique<MoveAlongCurvedPathAI>(*person(), paths[0], curvedPaths[0], sprinting, speedFactor));
}
