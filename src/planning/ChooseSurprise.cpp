/*
 * Keeps a target for the surprise shot, moves the target icon along with him and passes him to the
 * order on confirm. Each poll refreshes the icon or looks for a default enemy, then lets a press
 * or a tap replace the target. Both kinds of input go through pointedEnemy and end in
 * selectTarget, which is where target and icon change together. Confirm claims the shooter's cell,
 * and releaseClaim undoes that on cancel.
 */
#include "planning/ChooseSurprise.h"

#include "ai/EnemyCharacter.h"
#include "ai/orders/SurpriseTactic.h"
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
// The ground and the enemies' colliders.
constexpr int32_t kGroundAndEnemies = 2304;
}  // namespace

ChooseSurprise::ChooseSurprise(PlayerCharacter& shooter) : character(&shooter) {}

// The target goes through selectTarget so that the icon is set up as well. The claimed cell is not
// copied: a claim stays with the tool that made it.
ChooseSurprise::ChooseSurprise(ChooseSurprise& old) : character(old.character) {
    if (Character* target = old.targetCharacter.get()) selectTarget(*target);
}

// Enemies who are dead or hidden are passed over. If none is left the target stays empty,
// confirming is not legal, and the next poll tries again.
void ChooseSurprise::findDefaultGuyToSnipe() {
    if (!battle) return;
    for (const engine::Ref<EnemyCharacter>& ref : battle->enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (e && !e->isDead() && !e->look.isHidden) {
            selectTarget(*e);
            return;
        }
    }
}

// The icon takes x and z from the target but a fixed height: a target at (4, 0.3, 7) gets it at
// (4, 1, 7).
void ChooseSurprise::selectTarget(Character& target) {
    targetCharacter = engine::Ref<Character>(&target);
    const engine::Vector3 p = target.gameObject()->transform().position();
    targetIconPosition = {p.x, 1, p.z};
    targetIconShown = true;
    showTargetIcon();
}

// An empty position takes the mark off the battle view, so clearing targetIconShown and calling
// this hides it.
void ChooseSurprise::showTargetIcon() const {
    BattleView::Get().showPlanningMark(
        BattleView::PlanningMark::Target,
        targetIconShown ? std::optional<engine::Vector3>(targetIconPosition) : std::nullopt);
}

// An empty cell keeps the present target.
void ChooseSurprise::selectTarget(GridCell& cell) {
    if (!cell.occupants.empty()) selectTarget(*cell.occupant(0));
}

// A hit on an object without an enemy component, such as the ground, falls through to the cell
// under the hit point. Only the first occupant of that cell is considered, so an enemy standing
// behind a team-mate in the list is not found this way.
Character* ChooseSurprise::pointedEnemy(bool& byCollider) const {
    byCollider = false;
    std::optional<engine::RaycastHit> hit = PlanningPointer::hit(kGroundAndEnemies);
    if (!hit) return nullptr;
    if (engine::Object* obj = hit->gameObject())
        if (auto* e = obj->GetComponent<EnemyCharacter>()) {
            byCollider = true;
            return e;
        }
    GridCell* cell = DrawnPath::Vec3ToGridCell(hit->point);
    if (!cell || cell->occupants.empty()) return nullptr;
    Character* first = cell->occupant(0);
    return first && first->isEnemy() && !first->look.isHidden ? first : nullptr;
}

void ChooseSurprise::checkChoice() {
    VykInput::Tick();
    chooseForSniper();
}

// Refreshes or finds the target before reading the pointer, so there is a target where possible
// even if the player never touches the level. A held press selects while the finger is down; a
// release without movement selects once more as a tap.
void ChooseSurprise::chooseForSniper() {
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving() ||
        engine::Input::touchCount() > 1)
        return;
    if (Character* target = targetCharacter.get())
        selectTarget(*target);  // the icon follows him
    else
        findDefaultGuyToSnipe();
    bool byCollider = false;
    if (!VykInput::wasHoveredObject && !VykInput::FingerMovedOnFirstDown()) {
        if (VykInput::GetMouseButtonUp()) {
            // On the frame of release the claim is only dropped; the tap is judged further down.
            PlanningPointer::claim(false);
        } else if (VykInput::GetMouseButton()) {
            if (Character* enemy = pointedEnemy(byCollider)) {
                PlanningPointer::claim(true);
                selectTarget(*enemy);
                // A hit on the enemy's own collider leaves the order panel where it is.
                if (byCollider) return;
                // Found through his cell, off the panel's side: the panel folds off the level.
                BattleView::Get().slideInChoices();
            }
        }
    }
    if (!VykInput::GetMouseButtonUp()) return;
    PlanningPointer::claim(false);
    if (VykInput::FingerMovedSinceFirstDown() || PlanningPointer::pointerOverUi()) return;
    // The claim is not taken again here: the finger has lifted, and a claim left set would keep the
    // camera from following the next drag.
    if (Character* enemy = pointedEnemy(byCollider)) {
        selectTarget(*enemy);
        if (!byCollider) BattleView::Get().slideInChoices();
    }
}

// The icon goes away even if the confirm is then refused. The claim comes before the squad's paths
// are made legal, so they are checked with the shooter's cell taken, and the target is stored
// before assignAI is called.
void ChooseSurprise::choiceConfirmed(bool confirmAudio) {
    PlayerCharacter* shooter = character.get();
    if (confirmAudio && shooter)
        engine::AudioController::Play(shooter->look.voiceType + "Confirm", 0.7f, 0.1f);
    targetIconShown = false;
    showTargetIcon();
    if (!legalToConfirm() || !shooter) return;
    if (GridCell* own = shooter->MyGridCell()) {
        own->claim();
        claimedOwnCell_ = own;
    }
    if (battle) battle->makeCurrSoldierPathsLegal();
    if (auto* order = dynamic_cast<SurpriseTactic*>(parentTactic.get())) {
        order->targetCharacter = targetCharacter;
        order->assignAI();
    }
}

// Forgetting the cell makes a second call harmless: each claim is given back once, whether through
// cancel or a direct call.
void ChooseSurprise::releaseClaim() {
    if (claimedOwnCell_) claimedOwnCell_->unclaim();
    claimedOwnCell_ = nullptr;
}

void ChooseSurprise::choiceCanceled() {
    targetIconShown = false;
    showTargetIcon();
    // A cancel after a confirm gives the shooter's cell back: he no longer spends the turn there.
    releaseClaim();
}
