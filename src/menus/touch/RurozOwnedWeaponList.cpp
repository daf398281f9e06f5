/*
 * Turns the gun record into a filtered list of gun numbers and draws it on the pager's cards.
 * Refresh collects the numbers, SetItems filters them and passes them to the equip tab or the
 * detail tab, and FillCard later looks each gun up again by its number. `activeItems` and
 * `itemOwner` are parallel: the same index means the same gun in both, and the same card.
 */
#include "menus/touch/RurozOwnedWeaponList.h"

#include <string>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/detail/RurozCustomGunTab.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/items/RurozListJump.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/PlayerValues.h"

bool RurozOwnedWeaponList::GunIdInUse(int gunId, int& gunOwner, int& squadOwner) {
    return RurozSaveDataGuns::GunIdInUse(gunId, gunOwner, squadOwner);
}

namespace {
// Null when there is no such save or it has another type, so callers check before use.
RurozSaveDataGuns* GunRecord() {
    return dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
}
}  // namespace

void RurozOwnedWeaponList::Refresh() {
    if (useInventoryCategory != "Guns") return;
    std::vector<int> numbers;
    for (const auto& [number, gun] : RurozSaveDataGuns::GunSave()) numbers.push_back(number);
    SetItems(numbers);
}

void RurozOwnedWeaponList::SetItems(const std::vector<int>& gunNumbers) {
    itemOwner.clear();
    activeItems.clear();
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    std::vector<RurozEquipTab::Row> rows;
    for (int number : gunNumbers) {
        const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(number);
        if (!gun) continue;
        int owner = 0, ownerSquad = 0;
        bool inUse = GunIdInUse(gun->gunIndex, owner, ownerSquad);
        // GunIdInUse leaves both owners at 0 for a gun nobody carries. With squad 2 selected, a
        // gun of its soldier 3 stays only if `includeEquippedGuns` is set, while a gun of squad 1
        // is dropped either way.
        if (inUse && !includeEquippedGuns) continue;
        if (ownerSquad != 0 && ownerSquad != squad) continue;
        RurozListDataWeapon* model = RurozListDataWeapon::GetGunEntry(gun->baseGunId);
        if (!model) {
            engine::Log::Warning("custom gun " + std::to_string(number) + " is left out: its base gun \"" +
                                 gun->baseGunId + "\" is in no catalogue category");
            continue;
        }
        itemOwner.push_back(owner);
        activeItems.push_back(number);
        rows.push_back({model, owner, number});
    }
    // A soldier means equip mode, where the equip tab takes the rows. Otherwise the detail tab
    // gets the same numbers in the same order, because FillCard links cards to detail panels by
    // position.
    if (soldierID != 0) {
        if (RurozEquipTab* tab = RurozEquipTab::Instance())
            tab->Fill(rows, soldierID, 0, workbench.get());
        else
            engine::Log::Warning("no equip tab to take " + std::to_string(rows.size()) + " guns");
    } else if (engine::Object* tab =
                   detailTab.empty() ? nullptr : engine::Object::FindIncludingInactive(detailTab)) {
        if (auto* guns = tab->GetComponent<RurozCustomGunTab>()) guns->guns = activeItems;
    }
}

void RurozOwnedWeaponList::OnEnable() {
    if (!useInventoryCategory.empty())
        if (RurozSaveDataGuns* record = GunRecord()) {
            // Removing first keeps a single link, since OnDisable leaves the earlier one in place.
            record->RemoveRefreshLink(this);
            record->AddRefreshLink(this);
        }
    SetUpPages();
    Refresh();
    if (currPage) currPage->SetActive(true);
    if (nextPage) nextPage->SetActive(false);
    currIndex = 0;
    // Comes last: the cards read the lists that Refresh has just filled.
    UpdateList(currCards, 0);
}

void RurozOwnedWeaponList::OnDisable() {
    RurozCardPager::OnDisable();
    currIndex = 0;
}

// The record was given this object's pointer, so the link must go before the object does.
void RurozOwnedWeaponList::OnDestroy() {
    if (RurozData::IsInstantiated())
        if (RurozSaveDataGuns* record = GunRecord()) record->RemoveRefreshLink(this);
}

void RurozOwnedWeaponList::LinkPageCard(engine::Object* pageCard) {
    if (auto* jump = pageCard->GetComponent<RurozListJump>()) jump->list = this;
}

void RurozOwnedWeaponList::FillCard(engine::Object* card, int index) {
    auto* itemCard = card->GetComponent<RurozItemCard>();
    const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(activeItems[size_t(index)]);
    // A gun that has left the record since the list was filled leaves its card untouched.
    if (!itemCard || !gun) return;
    const int owner = itemOwner[size_t(index)];
    itemCard->workbench = workbench;
    itemCard->equippedBy = owner;
    // The jump shows the detail tab first, which builds the guns' panels then.
    if (auto* jump = card->GetComponent<RurozJumpToEvent>()) jump->preActivateTab = detailTab;
    // The name of the panel the card opens: index 11 with "GunDetailsTab" gives
    // "GunDetailsTabPanel11".
    itemCard->SetData(detailTab + "Panel" + std::to_string(index), *gun, soldierID);
    engine::Object* countObject = card->FindDescendant("Count");
    if (auto* count = countObject ? countObject->GetComponent<engine::Label>() : nullptr)
        count->text = owner != 0 ? RurozData::Instance()->GetSquaddieName(owner) : "";
}
