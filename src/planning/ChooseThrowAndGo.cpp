/*
 * Joins a throw tool and a waypoint tool into one two-step choice and forwards input to whichever
 * step is open. The flag choosingForMove says which one that is, and cellThrowingTo remembers the
 * last target acted on, so that only a changed target opens the move step. Undo runs the other
 * way, through the path's edits and back to the throw. Confirm and cancel go to both steps, with
 * this tool playing the voice line.
 */
#include "planning/ChooseThrowAndGo.h"

#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/audio/AudioController.h"
#include "mission/BattleView.h"
#include "planning/ChooseThrownLocation.h"
#include "planning/ChooseWaypointPath.h"
#include "shell/VykInput.h"

namespace {

// An empty hand or an item that is no grenade fails the cast and counts as no flashbang.
bool selectedFlashbang(const PlayerCharacter& pc) {
    auto* grenade = dynamic_cast<Grenade*>(pc.SelectedItem());
    return grenade && grenade->behavior == Grenade::GrenadeBehavior::Flashbang;
}

void hideUndoButton() {
    BattleView::Get().setUndoButtonShown(false);
}

}  // namespace

// The time limit is put on the move step at once, so it is in place before that step is
// initialized.
ChooseThrowAndGo::ChooseThrowAndGo(PlayerCharacter& soldier, float throwDistance)
    : choosePath(std::make_shared<ChooseWaypointPath>(soldier)),
      chooseThrow(std::make_shared<ChooseThrownLocation>(soldier, throwDistance, selectedFlashbang(soldier))),
      activeCharacter(&soldier) {
    choosePath->timeToMove = moveTime;
}

// The second cell and rotation go to the move step alone; the throw still starts without a target.
ChooseThrowAndGo::ChooseThrowAndGo(PlayerCharacter& soldier, float throwDistance, GridCell* secondCell,
                                   float secondRotation)
    : choosePath(std::make_shared<ChooseWaypointPath>(soldier, secondCell, secondRotation)),
      chooseThrow(std::make_shared<ChooseThrownLocation>(soldier, throwDistance, selectedFlashbang(soldier))),
      activeCharacter(&soldier) {
    choosePath->timeToMove = moveTime;
}

// The path is copied, but the throw step is built anew, with the flashbang question answered by
// the item selected now. Planning starts at the throw step again, whichever step the old tool was
// in. The old throw step must still have its soldier, as he is dereferenced here.
ChooseThrowAndGo::ChooseThrowAndGo(ChooseThrowAndGo& old)
    : choosePath(std::make_shared<ChooseWaypointPath>(*old.choosePath)),
      activeCharacter(old.activeCharacter) {
    PlayerCharacter& soldier = *old.chooseThrow->activeCharacter;
    chooseThrow =
        std::make_shared<ChooseThrownLocation>(soldier, old.chooseThrow->maxThrowDistance,
                                               old.chooseThrow->cellToThrowTo, selectedFlashbang(soldier));
    choosePath->timeToMove = moveTime;
}

// All three tools must share one order and one battle, since each step confirms through its own
// parentTactic.
void ChooseThrowAndGo::ownedBy(Tactic& order) {
    const engine::Ref<Tactic> owner(&order);
    parentTactic = owner;
    choosePath->parentTactic = owner;
    chooseThrow->parentTactic = owner;
    battle = choosePath->battle = chooseThrow->battle = order.battle;
}

// The path has no say: a throw target is what counts, even if the move step was never opened.
bool ChooseThrowAndGo::legalToConfirm() {
    return chooseThrow->legalToConfirm();
}

// Taking over the restored target here keeps the next release on that same cell from looking like
// a new choice.
void ChooseThrowAndGo::initialize() {
    chooseThrow->initialize();
    cellThrowingTo = chooseThrow->cellToThrowTo;
    WaypointPath& path = *choosePath->waypointPath;
    // A path with one waypoint is just the start and has nothing to show.
    if (path.waypoints && path.waypoints->size() > 1) {
        // The old plan shows, inactive, until the move step opens again.
        path.tickMarkStartTime = tickMarkStart;
        path.initialize();
        path.setInactive();
    }
}

void ChooseThrowAndGo::checkChoice() {
    if (choosingForMove) {
        choosePath->checkChoice();
        return;
    }
    chooseThrow->checkChoice();
    // Compared on release only, so dragging across cells does not open the move step early. With A
    // remembered, lifting on B opens it, and lifting on A again does nothing.
    if (VykInput::GetMouseButtonUp() && chooseThrow->cellToThrowTo != cellThrowingTo) {
        cellThrowingTo = chooseThrow->cellToThrowTo;
        if (cellThrowingTo) switchToMoveChoice();
    }
}

// The throw step's cell markers are cleared before the move step is initialized and puts up its
// own. The guard keeps a repeated call from initializing a path that is already being edited.
void ChooseThrowAndGo::switchToMoveChoice() {
    if (choosingForMove) return;
    chooseThrow->clearOutAllowedCells();
    choosingForMove = true;
    choosePath->waypointPath->tickMarkStartTime = tickMarkStart;
    choosePath->initialize();
}

void ChooseThrowAndGo::switchToGrenadeChoice() {
    if (!choosingForMove) return;
    choosePath->choiceCanceled();
    choosingForMove = false;
    chooseThrow->initialize();
}

// With two path actions recorded, the first two calls take those back, the third returns to the
// throw step and drops the target, and a fourth finds no target and does nothing.
void ChooseThrowAndGo::undo() {
    if (choosingForMove) {
        if (!choosePath->undoManager->empty()) {
            choosePath->undoLastAction();
            return;
        }
        switchToGrenadeChoice();
    } else if (!chooseThrow->cellToThrowTo) {
        return;
    }
    chooseThrow->unselectLocation();
    // Forgotten here too, so that picking the same cell again opens the move step again.
    cellThrowingTo = nullptr;
}

// Both steps are confirmed without audio so that the voice line plays once.
void ChooseThrowAndGo::choiceConfirmed(bool confirmAudio) {
    if (!legalToConfirm()) {
        // The throw step refuses too, and shuts the doors it held for the turn.
        chooseThrow->choiceConfirmed(false);
        return;
    }
    PlayerCharacter* soldier = activeCharacter.get();
    if (confirmAudio && soldier)
        engine::AudioController::Play(soldier->look.voiceType + "Confirm", 0.7f, 0.1f);
    hideUndoButton();
    chooseThrow->choiceConfirmed(false);
    // The move step completes the order: its controller walks the path after the throw.
    choosePath->choiceConfirmed(false);
}

// Both steps are canceled whichever is open, because an old path may be on display while the throw
// is still being chosen.
void ChooseThrowAndGo::choiceCanceled() {
    hideUndoButton();
    chooseThrow->choiceCanceled();
    choosePath->choiceCanceled();
}
