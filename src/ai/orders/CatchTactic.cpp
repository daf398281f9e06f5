/*
 * Turns a plan for two grenades into a single controller for the soldier. Building the order marks
 * his tactic kind and takes the throw range, which the planning constructor then passes to its
 * tool. assignAI packs the cells, doors and angles of both throws into pairs for the controller,
 * while execute only schedules an action tag.
 */
#include "ai/orders/CatchTactic.h"

#include "planning/ChooseThrowTwoGrenades.h"

#include <memory>

#include "ai/ActionTags.h"
#include "ai/controllers/ThrowTwoGrenadesAI.h"
#include "ai/orders/ThrowRange.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"

CatchTactic::CatchTactic(PlayerCharacter& person, bool isFlash_) : Tactic(person), isFlash(isFlash_) {
    person.orders.tacticVariation = Character::TacticVariation::CatchTactic;
    throwDistance = ThrowRange::forGrenade(person);
    hasGraphics = true;
}

// The grenade kind comes from the argument, not from the old order, so the same plan can be
// rebuilt with the other kind.
CatchTactic::CatchTactic(const CatchTactic& old, bool isFlash_)
    : Tactic(old),
      isFlash(isFlash_),
      cellToThrowTo(old.cellToThrowTo),
      doorNeedToOpen(old.doorNeedToOpen),
      cellToLeanTo(old.cellToLeanTo),
      angleToThrow(old.angleToThrow),
      cellToThrowTo2(old.cellToThrowTo2),
      doorNeedToOpen2(old.doorNeedToOpen2),
      cellToLeanTo2(old.cellToLeanTo2),
      angleToThrow2(old.angleToThrow2) {
    hasGraphics = true;
    // Without a soldier the copy keeps its cells and angles, but gets no tool and leaves
    // throwDistance at its default of 10.
    if (PlayerCharacter* p = person()) {
        p->orders.tacticVariation = Character::TacticVariation::CatchTactic;
        throwDistance = ThrowRange::forGrenade(*p);
        if (old.cttg) {
            // Copying changes the old order's tool: it gives up its claim before the replacement
            // is built. The replacement starts from the old tool's two targets, not from the
            // order's own cells.
            old.cttg->releaseClaim();
            adoptTool(cttg,
                      std::make_shared<ChooseThrowTwoGrenades>(*p, throwDistance, old.cttg->cellToThrowTo,
                                                               old.cttg->cellToThrowTo2, isFlash));
        }
    }
}

void CatchTactic::assignAI() {
    PlayerCharacter* p = person();
    if (!p) return;
    // Both targets are required. Doors and lean cells are not checked and reach the controller as
    // they are, null included.
    if (!cellToThrowTo || !cellToThrowTo2) {
        engine::Log::Warning(p->gameObject()->name() + "'s two-grenade order lacks a target cell");
        return;
    }
    // Each array is paired by index: element 0 belongs to the first throw and element 1 to the
    // second.
    p->assignController(
        std::make_unique<ThrowTwoGrenadesAI>(*p, std::array<GridCell*, 2>{cellToThrowTo, cellToThrowTo2},
                                             std::array<GridCell*, 2>{doorNeedToOpen, doorNeedToOpen2},
                                             std::array<GridCell*, 2>{cellToLeanTo, cellToLeanTo2},
                                             std::array<float, 2>{angleToThrow, angleToThrow2}, isFlash));
}

void CatchTactic::execute() {
    ActionTags::Schedule(ActionTags::kSpecialAction);
}

CatchTactic::CatchTactic(PlayerCharacter& person, bool isFlash_, PlanningTool planning)
    : CatchTactic(person, isFlash_) {
    // The delegated constructor has already run, so throwDistance holds the soldier's real range
    // here.
    adoptTool(cttg, std::make_shared<ChooseThrowTwoGrenades>(person, throwDistance, isFlash), planning);
}
