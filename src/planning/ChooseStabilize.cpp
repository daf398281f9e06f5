/*
 * Lets the player pick which fallen team-mate a soldier revives, and hands that choice to the
 * order. The first poll gathers the reachable candidates and preselects one; later polls turn
 * presses and taps into a new target or, on other team-mates, into a portrait press. Every
 * selection passes through selectTarget, which keeps the target, his cell and the icon in step.
 * Confirm claims the cells involved and fills in the order, and cancel gives those claims back.
 */
#include "planning/ChooseStabilize.h"

#include <algorithm>

#include "ai/orders/UseStabilize.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/PlanningPointer.h"
#include "shell/VykInput.h"

namespace {
// The ground and the soldiers' colliders.
constexpr int32_t kGroundAndSoldiers = 1280;
// The limit itself is excluded: a hit 1.4 from the nearest allowed cell snaps to it, one at
// exactly 1.5 does not.
constexpr float kSnapDistance = 1.5f;
}  // namespace

ChooseStabilize::ChooseStabilize(PlayerCharacter& reviver) : character(&reviver) {}

// The candidate lists and cellsFound are not copied, so the first poll of the new tool searches
// again from the soldier's present cell.
ChooseStabilize::ChooseStabilize(ChooseStabilize& old)
    : character(old.character), cellToTarget(old.cellToTarget), targetCharacter(old.targetCharacter) {}

// Reachable cells come first, then the squad is filtered down to those who can be revived and
// stand in one of them. If nobody qualifies, the target is left as it was.
void ChooseStabilize::findAllowedReviveCells() {
    // Set ahead of the early return, so the search is tried once and not on every frame, even when
    // it finds nothing.
    cellsFound = true;
    PlayerCharacter* reviver = character.get();
    GridCell* from = reviver ? reviver->MyGridCell() : nullptr;
    if (!from || !battle) return;
    allowedCells = from->reachableGuysToRevive(reviver->currentMaxPathDistance(5));
    for (const engine::Ref<PlayerCharacter>& ref : battle->playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (pc && pc->canBeRevived() &&
            std::find(allowedCells.begin(), allowedCells.end(), pc->MyGridCell()) != allowedCells.end())
            allowedMans.emplace_back(pc);
    }
    // The front entry is the first match in squad order, and it replaces a target carried over
    // from an old tool.
    if (!allowedMans.empty()) selectTarget(*allowedMans.front());
    allowedMoveIndicators = allowedCells;
}

// When several candidates share a cell the first in the list is returned, which is why callers
// holding a particular soldier compare the result with him.
Character* ChooseStabilize::candidateIn(const GridCell* cell) const {
    if (!cell || std::find(allowedCells.begin(), allowedCells.end(), cell) == allowedCells.end())
        return nullptr;
    for (const engine::Ref<Character>& man : allowedMans)
        if (man && man->MyGridCell() == cell) return man.get();
    return nullptr;
}

// At most one of the two outputs is set, and a soldier wins over the cell he stands in. A cell
// outside the allowed ones can still come back when nothing is near enough to snap to; candidateIn
// then turns it down.
void ChooseStabilize::pointed(PlayerCharacter*& soldier, GridCell*& cell) const {
    soldier = nullptr;
    cell = nullptr;
    std::optional<engine::RaycastHit> hit = PlanningPointer::hit(kGroundAndSoldiers);
    if (!hit) return;
    if (engine::Object* obj = hit->gameObject()) soldier = obj->GetComponent<PlayerCharacter>();
    if (soldier) return;
    cell = DrawnPath::Vec3ToGridCell(hit->point);
    if (cell && std::find(allowedCells.begin(), allowedCells.end(), cell) != allowedCells.end()) return;
    if (GridCell* near = DrawnPath::closestCell(hit->point, allowedCells))
        if (DrawnPath::distanceFromGridCell(hit->point, *near) < kSnapDistance) cell = near;
}

// Handles a held press first, which selects at once and claims the pointer, and then a release
// without movement, which counts as a tap. Only the tap can reach the portraits, so resting a
// finger on a team-mate does not shift the focus.
void ChooseStabilize::checkChoice() {
    VykInput::Tick();
    if (choiceMade || PlanningPointer::cameraMoving() || engine::Input::touchCount() > 1) return;
    if (!cellsFound) findAllowedReviveCells();
    PlayerCharacter* soldier = nullptr;
    GridCell* cell = nullptr;
    if (!VykInput::wasHoveredObject && !VykInput::FingerMovedOnFirstDown()) {
        if (VykInput::GetMouseButtonUp()) PlanningPointer::claim(false);
        if (VykInput::GetMouseButton()) {
            pointed(soldier, cell);
            if (soldier) {
                if (Character* man = candidateIn(soldier->MyGridCell()); man == soldier) {
                    PlanningPointer::claim(true);
                    pick(*man);
                }
                return;
            }
            if (Character* man = candidateIn(cell)) {
                PlanningPointer::claim(true);
                pick(*man);
            }
        }
    }
    if (!VykInput::GetMouseButtonUp() || VykInput::FingerMovedSinceFirstDown() ||
        PlanningPointer::pointerOverUi())
        return;
    // Repeated here because the block above, with its own release of the claim, is skipped when
    // the press began on a hovered object or the finger moved early.
    PlanningPointer::claim(false);
    pointed(soldier, cell);
    if (soldier) {
        if (Character* man = candidateIn(soldier->MyGridCell()); man == soldier) {
            pick(*man);
            return;
        }
        // A tap on a team-mate in the game presses his portrait: the focus moves to him, or for the reviver
        // himself the order panel comes out again.
        if (!battle || soldier->isOutOfTheGame()) return;
        const auto& squad = battle->playerCharacters;
        // The portrait number is the soldier's index in the squad list.
        for (size_t i = 0; i < squad.size(); ++i)
            if (squad[i].get() == soldier) BattleView::Get().pressPortrait(int32_t(i));
        return;
    }
    if (Character* man = candidateIn(cell)) pick(*man);
}

void ChooseStabilize::pick(Character& target) {
    selectTarget(target);
    BattleView::Get().slideInChoices();
}

// The cell is remembered along with the man, since the icon and the claims made on confirm work
// from cellToTarget. Nothing is claimed yet, so the target can be changed freely.
void ChooseStabilize::selectTarget(Character& target) {
    targetCharacter = engine::Ref<Character>(&target);
    cellToTarget = target.MyGridCell();
    reviveIconShown = cellToTarget != nullptr;
    showReviveIcon();
}

// An empty position takes the mark away. Otherwise it stands 2 above the cell: a cell at (3, 0, 4)
// puts it at (3, 2, 4).
void ChooseStabilize::showReviveIcon() const {
    // The revive icon is the first heal icon, over the soldier to be stabilized.
    BattleView::Get().showPlanningMark(
        BattleView::PlanningMark::Health,
        reviveIconShown && cellToTarget
            ? std::optional<engine::Vector3>(cellToTarget->position() + engine::Vector3{0, 2, 0})
            : std::nullopt);
}

// An empty cell leaves the current target alone; otherwise its first occupant is taken without
// checking him against the candidates.
void ChooseStabilize::selectTarget(GridCell& cell) {
    if (cell.occupants.empty()) return;
    selectTarget(*cell.occupant(0));
}

// The target and his cell are deliberately left in place, because choiceConfirmed still reads both
// after calling this. With allowedCells empty, candidateIn finds no one any more.
void ChooseStabilize::cleanUp() {
    reviveIconShown = false;
    showReviveIcon();
    allowedMoveIndicators.clear();
    allowedCells.clear();
}

void ChooseStabilize::choiceConfirmed(bool confirmAudio) {
    PlayerCharacter* reviver = character.get();
    if (confirmAudio && reviver)
        engine::AudioController::Play(reviver->look.voiceType + "Confirm", 0.7f, 0.1f);
    cleanUp();
    if (!legalToConfirm() || !reviver) return;
    // Both cells are claimed before the squad's paths are made legal again, so that the check sees
    // them as taken. Each claim is noted for choiceCanceled.
    for (GridCell* c : {reviver->MyGridCell(), cellToTarget}) {
        if (!c) continue;
        c->claim();
        claimed_.push_back(c);
    }
    if (battle) battle->makeCurrSoldierPathsLegal();
    // The target has to be in the order before assignAI is called. An order of another type, or
    // none, is passed over.
    if (auto* order = dynamic_cast<UseStabilize*>(parentTactic.get())) {
        order->targetCharacter = targetCharacter;
        order->assignAI();
    }
}

void ChooseStabilize::choiceCanceled() {
    cleanUp();
    if (cellToTarget) cellToTarget->unclaim();
    // A cancel after a confirm takes back the reviver's claim on his own cell too, or the cell would stay
    // barred to the squad for a turn he no longer spends there.
    for (GridCell* c : claimed_) c->unclaim();
    claimed_.clear();
}
