/*
 * Carries a soldier's tactic from choice to orders: startChoices opens the choice, makeChoices is
 * called repeatedly until it is made, and confirm or cancel passes the outcome on. A tactic with
 * no choice counts as decided, and confirming it goes straight to assignAI. layPath supplies a
 * ready route in place of choosing one.
 */
#include "ai/Tactic.h"

#include <utility>

#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/PathNodeGraphic.h"
#include "planning/Choice.h"

Tactic::Tactic(PlayerCharacter& soldier) : targetFriendlies{engine::Ref<PlayerCharacter>(&soldier)} {}

// Of this class's own state only the soldier list is carried over; the copy has to get its own
// choice and routes.
Tactic::Tactic(const Tactic& old) : engine::Trackable(old), targetFriendlies{old.targetFriendlies} {}

Tactic::~Tactic() = default;

PlayerCharacter* Tactic::person() const {
    return targetFriendlies.empty() ? nullptr : targetFriendlies.front().get();
}

void Tactic::startChoices() {
    allChoicesMade = false;
    if (choice)
        choice->initialize();
    else
        allChoicesMade = true;
}

void Tactic::makeChoices() {
    if (choice && !choice->choiceMade) {
        // Returns even when this check completes the choice; allChoicesMade and doneChoices then
        // follow on the next call.
        choice->checkChoice();
        return;
    }
    allChoicesMade = true;
    doneChoices();
}

void Tactic::confirm(bool confirmAudio) {
    if (choice) {
        choice->choiceConfirmed(confirmAudio);
        return;
    }
    // Laid from a plan: the plan is the confirmed choice.
    assignAI();
}

void Tactic::cancel() {
    if (choice) choice->choiceCanceled();
}

bool Tactic::legalToConfirm() const { return !choice || choice->legalToConfirm(); }

void Tactic::layPath(std::shared_ptr<CharacterPlacementPath> path) {
    STACKUP_ASSERT(path && path->Length() > 0, "a laid route has at least one cell");
    paths = {path};
    curvedPaths = {std::make_shared<CurvedPath>(*path->placements, false, true)};
    path->claimLastCell();
    allChoicesMade = true;
}
