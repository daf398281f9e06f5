/*
 * Lets the player choose whom a soldier's selected consumable acts on and passes that choice to
 * the UseItem order. On each planning frame checkChoice hands a medpack or a sniper item to its
 * own method, which collects the eligible cells once, sets a default target and then lets a
 * pointer press replace it. Picks go through selectTarget, which keeps the target cell, the target
 * list and the icons in step. Confirming claims the user's own cell and fills the order before its
 * AI is assigned; a later cancel gives the cell back.
 */
#include "planning/ChooseUseItem.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/orders/UseItem.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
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
constexpr int32_t kGroundAndSoldiers = 1280;
constexpr int32_t kGroundAndEnemies = 2304;
// Used for the medpack alone: a ground hit nearer than this to an allowed cell counts as that
// cell. The sniper's pick has no such margin.
constexpr float kSnapDistance = 1.5f;

// Level 4 gives false and level 5 true; a medic without record info counts as not having it.
bool medpackPlus(const PlayerCharacter& pc) {
    return pc.isMedic() && pc.record.myInfo && pc.record.myInfo->level > 4;
}

// Null is never allowed, so callers can pass on the result of a failed pick and dereference it
// once this returns true.
bool allowed(const std::vector<GridCell*>& cells, const GridCell* c) {
    return c && std::find(cells.begin(), cells.end(), c) != cells.end();
}
}  // namespace

ChooseUseItem::ChooseUseItem(PlayerCharacter& user)
    : character(&user), itemToUse(user.SelectedItem()), hasMedpackPlus(medpackPlus(user)) {}

// Item and level are read afresh from the soldier, and cellsFound starts false, so the cells are
// searched again. For the sniper the copied target survives that search, because a default is set
// there only while the list is empty.
ChooseUseItem::ChooseUseItem(ChooseUseItem& old) : ChooseUseItem(*old.character) {
    cellToTarget = old.cellToTarget;
    targetCharacters = old.targetCharacters;
}

bool ChooseUseItem::isMedpack() const {
    using T = EquipmentPiece::ConsumableType;
    return itemToUse &&
           (itemToUse->consumableType == T::Medpack || itemToUse->consumableType == T::LargeMedpack);
}

bool ChooseUseItem::isSniper() const {
    return itemToUse && itemToUse->consumableType == EquipmentPiece::ConsumableType::Sniper;
}

bool ChooseUseItem::legalToConfirm() {
    return !(isMedpack() || isSniper()) || !targetCharacters.empty();
}

void ChooseUseItem::selectTarget(Character& target) {
    cellToTarget = target.MyGridCell();
    targetCharacters = {engine::Ref<Character>(&target)};
    if (!hasMedpackPlus && cellToTarget) setIconCells({cellToTarget});
}

// An empty cell leaves the earlier target in place.
void ChooseUseItem::selectTarget(GridCell& cell) {
    if (!cell.occupants.empty()) selectTarget(*cell.occupant(0));
}

void ChooseUseItem::checkChoice() {
    VykInput::Tick();
    if (isMedpack())
        medpackChoice();
    else if (isSniper())
        sniperChoice();
}

void ChooseUseItem::medpackChoice() {
    if (choiceMade || PlanningPointer::cameraMoving() || engine::Input::touchCount() > 1) return;
    PlayerCharacter* user = character.get();
    if (!user || !battle) return;
    if (!cellsFound) {
        cellsFound = true;
        GridCell* own = user->MyGridCell();
        for (const engine::Ref<PlayerCharacter>& ref : battle->playerCharacters) {
            PlayerCharacter* pc = ref.get();
            // Without a cell of his own the user has nothing to measure from, so everybody is
            // skipped and the list stays empty.
            if (!pc || pc->life.myCondition != Character::condition::good || pc->isExtracted || !own)
                continue;
            GridCell* c = pc->MyGridCell();
            // The user passes without a distance test; a team-mate 6 cells away is in, one beyond
            // that is out.
            if (c && (pc == user || GridCell::LinearDistanceBetweenCells(*own, *c) <= maxDistanceToHeal))
                allowedCells.push_back(c);
        }
        // The loop leaves the user out when his own condition is not good; he may still heal
        // himself.
        if (own && !allowed(allowedCells, own)) allowedCells.push_back(own);
        allowedMoveIndicators = allowedCells;
        if (hasMedpackPlus) {
            targetCharacters.clear();
            for (GridCell* c : allowedCells) {
                if (c->occupants.empty()) continue;
                engine::Ref<Character> who(c->occupant(0));
                if (std::find(targetCharacters.begin(), targetCharacters.end(), who) ==
                    targetCharacters.end())
                    targetCharacters.push_back(who);
            }
        } else {
            // The user is the default target, so the order can be confirmed without a pick.
            selectTarget(*user);
        }
    }
    if (hasMedpackPlus) {
        setIconCells(allowedCells);  // a heal icon over everyone in range; nothing to pick
        return;
    }
    // A soldier under the pointer gives his own cell, otherwise the ground point is snapped. The
    // result may be null or a cell that is not allowed, so both callers test it.
    auto candidate = [&]() -> GridCell* {
        std::optional<engine::RaycastHit> hit = PlanningPointer::hit(kGroundAndSoldiers);
        if (!hit) return nullptr;
        if (engine::Object* obj = hit->gameObject())
            if (auto* pc = obj->GetComponent<PlayerCharacter>()) return pc->MyGridCell();
        GridCell* cell = DrawnPath::Vec3ToGridCell(hit->point);
        if (!allowed(allowedCells, cell))
            if (GridCell* near = DrawnPath::closestCell(hit->point, allowedCells))
                if (DrawnPath::distanceFromGridCell(hit->point, *near) < kSnapDistance) cell = near;
        return cell;
    };
    if (!VykInput::wasHoveredObject && !VykInput::FingerMovedOnFirstDown()) {
        if (VykInput::GetMouseButtonUp()) PlanningPointer::claim(false);
        if (VykInput::GetMouseButton()) {
            GridCell* cell = candidate();
            if (allowed(allowedCells, cell)) {
                PlanningPointer::claim(true);
                pick(*cell);
            }
        }
    }
    // A release picks as well, so a quick tap is enough here, unlike in sniperChoice.
    if (VykInput::GetMouseButtonUp() && !VykInput::FingerMovedSinceFirstDown() &&
        !PlanningPointer::pointerOverUi()) {
        PlanningPointer::claim(false);
        if (GridCell* cell = candidate(); allowed(allowedCells, cell)) pick(*cell);
    }
}

void ChooseUseItem::sniperChoice() {
    if (PlanningPointer::cameraSwitchedOff() || choiceMade || PlanningPointer::cameraMoving() ||
        engine::Input::touchCount() > 1)
        return;
    if (!battle) return;
    if (!cellsFound) {
        cellsFound = true;
        for (const engine::Ref<EnemyCharacter>& ref : battle->enemyCharacters) {
            EnemyCharacter* e = ref.get();
            // Hidden enemies are left out, so neither the markers nor the default target gives
            // them away.
            if (!e || e->isDead() || e->look.isHidden || !e->MyGridCell()) continue;
            allowedCells.push_back(e->MyGridCell());
            // The first eligible enemy in the battle's list becomes the default, unless a target
            // was taken over from an older tool.
            if (targetCharacters.empty()) selectTarget(*e);
        }
        allowedMoveIndicators = allowedCells;
    }
    if (VykInput::wasHoveredObject || VykInput::FingerMovedOnFirstDown()) return;
    if (VykInput::GetMouseButtonUp()) PlanningPointer::claim(false);
    // Only a held press picks an enemy: a quick tap leaves the target as it is.
    if (!VykInput::GetMouseButton()) return;
    std::optional<engine::RaycastHit> hit = PlanningPointer::hit(kGroundAndEnemies);
    if (!hit) return;
    GridCell* cell = nullptr;
    if (engine::Object* obj = hit->gameObject())
        if (auto* e = obj->GetComponent<EnemyCharacter>()) cell = e->MyGridCell();
    if (!cell) cell = DrawnPath::Vec3ToGridCell(hit->point);
    if (allowed(allowedCells, cell)) {
        PlanningPointer::claim(true);
        pick(*cell);
    }
}

void ChooseUseItem::pick(GridCell& cell) {
    selectTarget(cell);
    BattleView::Get().slideInChoices();
}

void ChooseUseItem::setIconCells(std::vector<GridCell*> cells) {
    using Mark = BattleView::PlanningMark;
    iconCells = std::move(cells);
    // An index past the end, or a null cell, gives no position, which is how marks no longer
    // needed are cleared.
    auto over = [&](size_t i) {
        return i < iconCells.size() && iconCells[i]
                   ? std::optional<engine::Vector3>(iconCells[i]->position() + engine::Vector3{0, 2, 0})
                   : std::nullopt;
    };
    // A sniper's shot marks its enemy with the target icon; a medpack its team-mates with the heal icons.
    BattleView& view = BattleView::Get();
    view.showPlanningMark(Mark::Target, isSniper() ? over(0) : std::nullopt);
    // With two cells, marks 0 and 1 are placed and 2 and 3 cleared. The loop covers four marks, so
    // cells after the fourth get none.
    for (int i = 0; i < 4; ++i)
        view.showPlanningMark(Mark::Health, isSniper() ? std::nullopt : over(size_t(i)), i);
}

void ChooseUseItem::cleanUp() {
    setIconCells({});
    allowedMoveIndicators.clear();
    allowedCells.clear();
}

void ChooseUseItem::choiceConfirmed(bool confirmAudio) {
    PlayerCharacter* user = character.get();
    if (confirmAudio && user) engine::AudioController::Play(user->look.voiceType + "Confirm", 0.7f, 0.1f);
    // cleanUp leaves targetCharacters alone, so the check below still sees what was picked.
    cleanUp();
    if (!legalToConfirm() || !user) return;
    if (GridCell* own = user->MyGridCell()) {
        own->claim();
        claimedOwnCell_ = own;
    }
    // Called after the claim, so the user's cell already counts as claimed when the battle goes
    // over the planned paths.
    if (battle) battle->makeCurrSoldierPathsLegal();
    if (auto* order = dynamic_cast<UseItem*>(parentTactic.get())) {
        order->targetCharacters = targetCharacters;
        order->assignAI();
    }
}

void ChooseUseItem::choiceCanceled() {
    cleanUp();
    // A cancel after a confirm gives the user's cell back: he no longer spends the turn there.
    if (claimedOwnCell_) claimedOwnCell_->unclaim();
    // Forgetting the cell keeps a second cancel from releasing a claim this tool no longer holds.
    claimedOwnCell_ = nullptr;
}
