/*
 * Plans and starts a grenade throw followed by an optional walk. The constructors set the
 * soldier's tactic variation and throw range, and the planning forms then build the tool with that
 * range. On confirmation assignAI turns the stored target and route into one controller, and
 * execute later clears the waypoint markers.
 */
#include "ai/orders/ThrowAndGo.h"

#include "campaign/AchievementManager.h"
#include "planning/ChooseThrowAndGo.h"

#include <memory>

#include "ai/ActionTags.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/controllers/ThrowAndGoAI.h"
#include "ai/orders/ThrowRange.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "grid/PathMarkers.h"
#include "grid/PathNodeGraphic.h"

ThrowAndGo::ThrowAndGo(PlayerCharacter& person) : Tactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::ThrowAndGo;
    throwDistance = ThrowRange::forThrowAndGo(person);
    hasGraphics = true;
}

// The copy shares the old order's route and spline objects instead of duplicating them. The tool
// is a separate copy, and ownedBy must then point it at this order.
ThrowAndGo::ThrowAndGo(const ThrowAndGo& old)
    : Tactic(old),
      throwDistance(old.throwDistance),
      cellToThrowTo(old.cellToThrowTo),
      doorNeedToOpen(old.doorNeedToOpen),
      cellToLeanTo(old.cellToLeanTo),
      angleToThrow(old.angleToThrow) {
    hasGraphics = true;
    paths = old.paths;
    curvedPaths = old.curvedPaths;
    if (PlayerCharacter* p = person()) p->orders.tacticVariation = Character::TacticVariation::ThrowAndGo;
    if (old.ctag) {
        adoptTool(ctag, std::make_shared<ChooseThrowAndGo>(*old.ctag));
        ctag->ownedBy(*this);
    }
}

void ThrowAndGo::assignAI() {
    PlayerCharacter* p = person();
    if (!p) return;
    if (!cellToThrowTo) {
        engine::Log::Warning(p->gameObject()->name() + "'s throw-and-go order has no target cell");
        return;
    }
    // After the throw the soldier walks the laid route; without one he stays where he threw from.
    std::unique_ptr<CharacterAI> move;
    // The walk is built first and handed to the throwing controller, so the soldier gets a single
    // controller that covers both parts.
    if (!paths.empty() && !curvedPaths.empty())
        move = std::make_unique<MoveAlongCurvedPathAI>(*p, paths[0], curvedPaths[0]);
    p->assignController(std::make_unique<ThrowAndGoAI>(*p, cellToThrowTo, doorNeedToOpen, cellToLeanTo,
                                                       angleToThrow, std::move(move)));
}

void ThrowAndGo::execute() {
    AchievementManager::useTactic();
    ActionTags::Schedule(ActionTags::kSpecialAction);
    // Each marker is hidden before it goes back to PathMarkers. Clearing the list afterwards keeps
    // the order from returning the same markers twice; empty references are skipped.
    for (const engine::Ref<PathNodeGraphic>& g : graphics) {
        if (PathNodeGraphic* node = g.get()) {
            node->SetActive(false);
            PathMarkers::Return(node);
        }
    }
    graphics.clear();
}

// Delegating first matters: throwDistance must be worked out before the tool receives it.
ThrowAndGo::ThrowAndGo(PlayerCharacter& person, PlanningTool planning) : ThrowAndGo(person) {
    adoptTool(ctag, std::make_shared<ChooseThrowAndGo>(person, throwDistance), planning);
    ctag->ownedBy(*this);
}

ThrowAndGo::ThrowAndGo(PlayerCharacter& person, GridCell* secondCell, float secondRot, PlanningTool planning)
    : ThrowAndGo(person) {
    adoptTool(ctag, std::make_shared<ChooseThrowAndGo>(person, throwDistance, secondCell, secondRot),
              planning);
    ctag->ownedBy(*this);
}
