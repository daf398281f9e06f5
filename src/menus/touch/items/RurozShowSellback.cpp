/*
 * Sells back what the player holds, in a card list and a chain of message boxes. A tap on the
 * button points the list's two callbacks at this object, refreshes it and slides to its panel;
 * GetAllList supplies the cards, and a chosen card comes back through OnSellSomething. Catalogue
 * entries go through OnSellItem and OnSellOK, custom guns through OnSellGun and one or two
 * questions, with selectedGun carrying the gun from one to the next. Both routes change the
 * records first and finish in Credit, which pays, redraws and saves.
 */
#include "menus/touch/items/RurozShowSellback.h"

#include <algorithm>

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "shell/LocStrings.h"

namespace {
// Null when there is no attachment list or the id is not in it; callers must test the result.
RurozListDataAttachment* PartEntry(const std::string& internalId) {
    RurozListData* parts = RurozData::Instance()->GetRurozListData("Attachments");
    if (!parts) return nullptr;
    parts->CheckData();
    return parts->GetAttachmentByInternalId(internalId);
}

// The name under which the inventory counts, adds and removes an entry. The sale must use the same
// one throughout, or it would count one item and remove another.
std::string ObjectName(const RurozListDataItem& entry) {
    return entry.gameObject() ? entry.gameObject()->name() : entry.name;
}
}  // namespace

void RurozShowSellback::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozShowSellback>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozShowSellback::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // Unlike the buy button, this one needs the menu root, since the tap ends in a slide to the
    // list's panel.
    if (!isActiveAndEnabled() || !root || !root->NotScrolling() || !gunList) return;
    engine::Ref<RurozShowSellback> self(this);
    // The callbacks are replaced on each tap and set before Refresh, so the list is filled from
    // this object's data and not from a source set earlier.
    gunList->onRefreshData = [self](std::vector<std::any>& data, std::vector<RurozCardDisplayData>& display) {
        if (self) self->GetAllList(data, display);
    };
    gunList->onSelectItem = [self](const std::any& item) {
        if (self) self->OnSellSomething(item);
    };
    gunList->Refresh();
    root->ScrollTo(panelName);
}

std::vector<std::string> RurozShowSellback::FittedParts(const RurozGunSaveInfo& g) {
    std::vector<std::string> ids;
    for (const std::string* id :
         {&g.gasId, &g.gripId, &g.irId, &g.lightId, &g.sightsId, &g.suppId, &g.triggerId})
        if (!id->empty()) ids.push_back(*id);
    return ids;
}

// With a base gun at 1000 and parts at 200 and 100, the result is 1300 with attachments and 1000
// without. A base gun or part the catalogue does not know adds 0.
int RurozShowSellback::GetGunValue(const RurozGunSaveInfo& aGun, bool aIncludeAttachments) {
    RurozListDataWeapon* base = RurozListDataWeapon::GetGunEntry(aGun.baseGunId);
    int value = base ? base->silverCost : 0;
    if (!aIncludeAttachments) return value;
    for (const std::string& id : FittedParts(aGun))
        if (RurozListDataAttachment* part = PartEntry(id)) value += part->silverCost;
    return value;
}

// The two vectors run in parallel: each entry added to aData needs its card added to aDisplay at
// the same step, or a card would stand for the wrong item.
void RurozShowSellback::GetAllList(std::vector<std::any>& aData,
                                   std::vector<RurozCardDisplayData>& aDisplay) {
    RurozData* hub = RurozData::Instance();
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    for (const std::string& category : inventory->GetCategories()) {
        if (category == "Squads") continue;
        for (InventoryItem* item : inventory->GetCategoryItems(category)) {
            RurozListDataItem* entry = hub->Get(category, item->name, false);
            if (!entry) continue;
            aData.emplace_back(entry);
            aDisplay.emplace_back(RurozItemCard::EntryTitle(entry->name), entry->getIconAtlas(), entry->icon,
                                  std::to_string(item->count), false, "", entry->silverCost, "");
        }
    }
    for (const auto& [number, gun] : RurozSaveDataGuns::GunSave()) {
        int owner = 0, squad = 0;
        if (RurozOwnedWeaponList::GunIdInUse(gun.gunIndex, owner, squad)) continue;
        // The icon comes from the gun's original model and the price from its base gun, so both
        // must be in the catalogue for the gun to be listed.
        RurozListDataWeapon* model = RurozListDataWeapon::GetGunEntry(gun.originalGunId);
        if (!model || !RurozListDataWeapon::GetGunEntry(gun.baseGunId)) {
            engine::Log::Warning("custom gun " + std::to_string(number) + " (" + gun.customName +
                                 ") is not offered: its catalogue gun is missing");
            continue;
        }
        aData.emplace_back(GunNumber{number});
        aDisplay.emplace_back(gun.customName, model->getIconAtlas(), model->icon, "",
                              RurozItemCard::IsModifiedGun(gun), "", GetGunValue(gun, true), "");
    }
    // The list is never left blank: the "None" card carries an empty std::any, which
    // OnSellSomething ignores.
    if (aData.empty()) {
        aData.emplace_back();
        aDisplay.emplace_back("None", blankAtlas, "Blank", "", false, "", 0, "");
    }
}

void RurozShowSellback::OnSellSomething(const std::any& aData) {
    if (!aData.has_value()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so entries have to be stored as RurozListDataItem* and not as a pointer to a derived
    // type.
    if (auto* entry = std::any_cast<RurozListDataItem*>(&aData)) OnSellItem(*entry);
    if (auto* gun = std::any_cast<GunNumber>(&aData)) OnSellGun(gun->value);
}

// Looks the gun up anew at each step, because it may have gone while a question was open; callers
// stop on null.
RurozGunSaveInfo* RurozShowSellback::SelectedGun() const {
    RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(selectedGun);
    if (!gun) engine::Log::Warning("the gun to sell (" + std::to_string(selectedGun) + ") is gone");
    return gun;
}

void RurozShowSellback::OnSellGun(int gunNumber) {
    selectedGun = gunNumber;
    RurozGunSaveInfo* gun = SelectedGun();
    if (!gun) return;
    // Without parts both prices are the same, so the first question is skipped and the plain sale
    // is asked about directly.
    if (FittedParts(*gun).empty()) {
        OnSellAttachmentsCancel();
        return;
    }
    engine::Ref<RurozShowSellback> self(this);
    const auto& loc = LocStrings::strings;
    RurozMessageBox::Show(
        "Sell",
        loc["sellbackwithattachments"] + "\n$" +
            engine::Numbers::Format(float(GetGunValue(*gun, true)) * kSellRate),
        RurozMsg::OKCancel,
        [self] {
            if (self) self->OnSellAttachements();
        },
        loc["sell"],
        [self] {
            if (self) self->OnSellAttachmentsCancel();
        },
        loc["no"], nullptr, 0, false, false);
    RurozMessageBox::maxQty = 1;
}

void RurozShowSellback::OnSellAttachmentsCancel() {
    RurozGunSaveInfo* gun = SelectedGun();
    if (!gun) return;
    engine::Ref<RurozShowSellback> self(this);
    const auto& loc = LocStrings::strings;
    RurozMessageBox::Show(
        "Sell",
        loc["sellbackwithoutattachments"] + "\n$" +
            engine::Numbers::Format(float(GetGunValue(*gun, false)) * kSellRate),
        RurozMsg::OKCancel,
        [self] {
            if (self) self->OnSellNoAttachments();
        },
        loc["sell"], nullptr, loc["cancel"], nullptr, 0, false, false);
    RurozMessageBox::maxQty = 1;
}

void RurozShowSellback::OnSellAttachements() {
    RurozGunSaveInfo* gun = SelectedGun();
    if (!gun) return;
    // The price is worked out while the gun is still in the save, as RemoveGun takes it out. A gun
    // worth 1300 with its parts brings 260.
    const float amount = float(GetGunValue(*gun, true)) * kSellRate;
    RemoveGun(*gun);
    Credit(amount);
}

// Pays for the base gun alone and puts the fitted parts into the inventory. The parts are read
// before RemoveGun, while the gun's record still exists.
void RurozShowSellback::OnSellNoAttachments() {
    RurozGunSaveInfo* gun = SelectedGun();
    if (!gun) return;
    const float amount = float(GetGunValue(*gun, false)) * kSellRate;
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    for (const std::string& id : FittedParts(*gun)) {
        // A part the catalogue does not know has no name to be kept under: it is dropped, not kept nameless.
        if (RurozListDataAttachment* part = PartEntry(id))
            inventory->AddItem(ObjectName(*part), "Attachments");
        else
            engine::Log::Warning("the part \"" + id + "\" of the sold gun is in no catalogue: not returned");
    }
    RemoveGun(*gun);
    Credit(amount);
}

void RurozShowSellback::OnSellItem(RurozListDataItem* entry) {
    if (!entry) return;
    engine::Ref<RurozShowSellback> self(this);
    const auto& loc = LocStrings::strings;
    RurozMessageBox::Show(
        loc["sell"], loc["sellbackHowMany"], RurozMsg::OKCancel,
        [self] {
            if (self) self->OnSellOK();
        },
        loc["sell"], nullptr, loc["cancel"], entry, 1, false, true);
    RurozMessageBox::restrictIfPoor = false;
    // The number held is the upper limit of the quantity, and the multiplier is the same rate
    // OnSellOK pays. ChangeQuantity comes last, when these settings are in place.
    RurozMessageBox::maxQty = RurozData::Instance()->CreateInventoryObject()->HasItem(ObjectName(*entry));
    RurozMessageBox::moneyMultiplier = kSellRate;
    if (RurozMessageBox* box = RurozMessageBox::instance()) box->ChangeQuantity(0);
}

void RurozShowSellback::OnSellOK() {
    RurozMessageBox* box = RurozMessageBox::instance();
    // The entry is taken from the box, since this class keeps no member for it.
    RurozListDataItem* entry = box ? box->itemToBuy : nullptr;
    if (!entry) return;
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    const std::string name = ObjectName(*entry);
    // Never more than is held, whatever the box was left at.
    const int quantity = std::min(RurozMessageBox::currQty, inventory->HasItem(name));
    if (quantity <= 0) return;
    // Three items at 250 each give 750, of which 150 is paid.
    const float amount = float(quantity * entry->silverCost) * kSellRate;
    for (int i = 0; i < quantity; ++i) inventory->Remove(name);
    Credit(amount);
}

void RurozShowSellback::RemoveGun(const RurozGunSaveInfo& gun) {
    auto* record = dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
    if (!record) return;
    record->Remove(gun);
    selectedGun = 0;
    // The gun lists on show drop the sold gun at once.
    record->RefreshLinks();
}

void RurozShowSellback::Credit(float amount) {
    RurozData* hub = RurozData::Instance();
    // The fraction is dropped: an amount of 246.8 adds 246 silver.
    hub->Silver(hub->Silver() + int(amount));
    if (RurozHeaderBar* bar = RurozHeaderBar::Instance()) bar->Silver(hub->Silver());
    if (gunList) gunList->Refresh();
    // Saving comes last, so the new balance is stored together with the inventory and gun changes
    // the callers made before.
    hub->SaveAll();
}
