/*
 * Gives the soldier a controller aimed at one chosen enemy. The planning constructor attaches the
 * tool, while assignAI works from the target stored in the order. No execute step is defined here.
 */
#include "ai/orders/SurpriseTactic.h"

#include "planning/ChooseSurprise.h"

#include <memory>

#include "ai/controllers/SurpriseAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"

SurpriseTactic::SurpriseTactic(PlayerCharacter& person) : Tactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::Surprise;
}

// The target is carried over even when the old order has no tool.
SurpriseTactic::SurpriseTactic(const SurpriseTactic& old)
    : Tactic(old), targetCharacter(old.targetCharacter) {
    if (PlayerCharacter* p = person()) p->orders.tacticVariation = Character::TacticVariation::Surprise;
    if (old.cs) {
        // The old tool releases its claim before being copied, so the copying order matters.
        old.cs->releaseClaim();
        adoptTool(cs, std::make_shared<ChooseSurprise>(*old.cs));
    }
}

void SurpriseTactic::assignAI() {
    PlayerCharacter* p = person();
    if (!p) return;
    Character* target = targetCharacter.get();
    // The controller takes its target by reference, so an empty one must stop here; the soldier
    // then keeps his present controller.
    if (!target) {
        engine::Log::Warning(p->gameObject()->name() + "'s surprise shot has no target");
        return;
    }
    p->assignController(std::make_unique<SurpriseAI>(*p, *target));
}

SurpriseTactic::SurpriseTactic(PlayerCharacter& person, PlanningTool planning) : SurpriseTactic(person) {
    adoptTool(cs, std::make_shared<ChooseSurprise>(person), planning);
}
