/*
 * Holds the plan of a single grenade throw and turns it into a controller on confirmation.
 * Construction fixes the grenade kind and range before any tool is built, since the tool takes
 * both.
 */
#include "ai/orders/UseGrenade.h"

#include "planning/ChooseThrownLocation.h"

#include <memory>

#include "ai/controllers/ThrowGrenadeAI.h"
#include "ai/orders/ThrowRange.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"

UseGrenade::UseGrenade(PlayerCharacter& person, bool isFlash_) : Tactic(person), isFlash(isFlash_) {
    person.orders.tacticVariation = Character::TacticVariation::UseGrenade;
    throwDistance = ThrowRange::forGrenade(person);
    hasGraphics = true;
}

// Copying also changes the old order: its tool gives up its claim, because the new tool is built
// around the same target cell. The tool is made anew, not copied, as the grenade kind and range
// may differ.
UseGrenade::UseGrenade(const UseGrenade& old, bool isFlash_)
    : Tactic(old),
      isFlash(isFlash_),
      cellToThrowTo(old.cellToThrowTo),
      doorNeedToOpen(old.doorNeedToOpen),
      cellToLeanTo(old.cellToLeanTo),
      angleToThrow(old.angleToThrow) {
    hasGraphics = true;
    if (PlayerCharacter* p = person()) {
        p->orders.tacticVariation = Character::TacticVariation::UseGrenade;
        throwDistance = ThrowRange::forGrenade(*p);
        if (old.ctl) {
            old.ctl->releaseClaim();
            adoptTool(ctl, std::make_shared<ChooseThrownLocation>(*p, throwDistance, old.ctl->cellToThrowTo,
                                                                  isFlash));
        }
    }
}

void UseGrenade::assignAI() {
    PlayerCharacter* p = person();
    if (!p) return;
    // Without a target the soldier keeps the controller he had; the door and the leaning cell may
    // stay null.
    if (!cellToThrowTo) {
        engine::Log::Warning(p->gameObject()->name() + "'s grenade order has no target cell");
        return;
    }
    p->assignController(std::make_unique<ThrowGrenadeAI>(*p, cellToThrowTo, doorNeedToOpen, cellToLeanTo,
                                                         angleToThrow, isFlash));
}

UseGrenade::UseGrenade(PlayerCharacter& person, bool isFlash_, PlanningTool planning)
    : UseGrenade(person, isFlash_) {
    adoptTool(ctl, std::make_shared<ChooseThrownLocation>(person, throwDistance, isFlash), planning);
}
