// The planning phase's start operations of the throw orders, the surprise shot and the tutorial's moves.
#include <memory>

#include "ai/orders/CatchTactic.h"
#include "ai/orders/SurpriseTactic.h"
#include "ai/orders/ThrowAndGo.h"
#include "ai/orders/TutorialPath.h"
#include "ai/orders/UseGrenade.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"

using Kind = Character::TacticVariation;

// Leaves the soldier's kind alone, so the caller has to have set it; FocusOnSoldierNoCameraMove
// arrives here with UseGrenade already planned.
void GameManager::startChoosingForUseGrenade(bool isFlash) {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    auto* old = dynamic_cast<UseGrenade*>(pc->rememberedUseGrenade.get());
    // The flag is passed to the copy too, so a remembered throw is reopened for the type of
    // grenade asked for now.
    std::unique_ptr<UseGrenade> order = old ? std::make_unique<UseGrenade>(*old, isFlash)
                                            : std::make_unique<UseGrenade>(*pc, isFlash, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedUseGrenade);
}

// Built like the grenade throw, with its own remembered order; here too the kind is the caller's
// to set.
void GameManager::startChoosingForCatch(bool isFlash) {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    auto* old = dynamic_cast<CatchTactic*>(pc->rememberedCatch.get());
    std::unique_ptr<CatchTactic> order =
        old ? std::make_unique<CatchTactic>(*old, isFlash)
            : std::make_unique<CatchTactic>(*pc, isFlash, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedCatch);
}

void GameManager::startChoosingForThrowAndGo() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    std::unique_ptr<ThrowAndGo> order;
    // A remembered order is copied wherever the soldier stands; the breach place matters only when
    // there is none.
    if (auto* old = dynamic_cast<ThrowAndGo*>(pc->rememberedThrowAndGo.get())) {
        order = std::make_unique<ThrowAndGo>(*old);
    } else if (GridCell* cell = pc->MyGridCell(); cell && !cell->MyRoom()) {
        // Still outside the building: the move after the throw starts at the breach place.
        if (std::optional<CharacterPlacement> place = breachingPlace())
            order = std::make_unique<ThrowAndGo>(*pc, place->cell, place->rot, PlanningTool(*this));
    }
    // Reached with no order by a soldier inside, one without a cell, or one outside for whom no
    // breach place was found.
    if (!order) order = std::make_unique<ThrowAndGo>(*pc, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedThrowAndGo);
}

void GameManager::startChoosingForSurprise() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    pc->orders.tacticVariation = Kind::Surprise;
    // Cancelled here because openOrder only overwrites the reference to an order still open. The
    // throw orders above leave this to their callers.
    if (Tactic* open = currentTactic.get()) open->cancel();
    auto* old = dynamic_cast<SurpriseTactic*>(pc->rememberedSurprise.get());
    std::unique_ptr<SurpriseTactic> order = old ? std::make_unique<SurpriseTactic>(*old)
                                                : std::make_unique<SurpriseTactic>(*pc, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedSurprise);
}

// The path comes from the given settings each time. The order is remembered, but this operation
// never copies it.
void GameManager::startChoosingForTutorialPath(const TutorialPathSettings& tps) {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    std::unique_ptr<TutorialPath> order;
    // Only the first turn starts from the breach place; later turns, or a first turn without such
    // a place, use the ordinary form below.
    if (currentTurn == 1)
        if (std::optional<CharacterPlacement> place = breachingPlace())
            order = std::make_unique<TutorialPath>(*pc, place->cell, place->rot, tps, PlanningTool(*this));
    if (!order) order = std::make_unique<TutorialPath>(*pc, tps, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedTutorialPath);
}
