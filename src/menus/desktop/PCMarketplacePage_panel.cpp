// The item page's panel: the selected entry's rows, price and stars, and its one action button.
#include <algorithm>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCCustomizeRenderCam.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCMenuStatDisplay.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/PCSwatchesPanel.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using AttType = RurozListDataAttachment::AttachmentType;

namespace {
// Fills the side panel for the selected entry and carries out what its one button stands for.
// showStats lays out rows, price, stars and button for an entry, hideStats shows the empty panel,
// and updateSilver sets the button again for the current balance. PurchasePressed goes three ways
// by page mode: selling and buying open a popup, while the loadout calls Equip at once. Equip
// writes the choice into the stored records and then reloads the model, so the records have to
// change before the view is refreshed.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Gives a reference into the gun record, so Equip can read the old part's colour and reset it
// through the same call. GasSystem leaves the switch and takes the final return.
int32_t& PartColor(RurozGunSaveInfo& gun, AttType type) {
    switch (type) {
        case AttType::Grip:
            return gun.gripColor;
        case AttType::Optic:
            return gun.sightsColor;
        case AttType::Suppressor:
            return gun.suppColor;
        case AttType::IRDevice:
            return gun.irColor;
        case AttType::Trigger:
            return gun.triggerColor;
        case AttType::Light:
            return gun.lightColor;
        case AttType::GasSystem:
            break;
    }
    return gun.gasColor;
}

// The part list whose None card unequips, by the weapons tab's list name.
bool PartOfList(const std::string& list, AttType& type) {
    // The names are matched exactly, case included, against the tab's list name; on no match type
    // is left unset and must not be read.
    static const std::pair<const char*, AttType> kLists[] = {{"GRIPS", AttType::Grip},
                                                             {"OPTICS", AttType::Optic},
                                                             {"SUPPRESSORS", AttType::Suppressor},
                                                             {"IR DEVICES", AttType::IRDevice},
                                                             {"TRIGGERS", AttType::Trigger},
                                                             {"LIGHTS", AttType::Light},
                                                             {"GAS SYSTEMS", AttType::GasSystem}};
    for (const auto& [name, t] : kLists)
        if (list == name) {
            type = t;
            return true;
        }
    return false;
}

// Puts a fitted part back into the inventory; an id no catalogue part has adds nothing.
void ReturnPart(RurozSaveDataInventory& inventory, const std::string& id, int color) {
    RurozListData* parts = RurozData::Instance()->GetRurozListData("Attachments");
    RurozListDataAttachment* part = parts ? parts->GetAttachmentByInternalId(id) : nullptr;
    if (!part) {
        engine::Log::Warning("no catalogue part has the id " + id + "; nothing returns to the inventory");
        return;
    }
    // The gun record knows the part by its internal id, the inventory by name, and this name is
    // formed the same way as in Equip's Remove. Saving the inventory is left to the caller.
    inventory.AddItem(part->gameObject() ? part->gameObject()->name() : part->name, "Attachments", color);
}

// An entry's description is a string-table key; the key itself shows when the table lacks it.
std::string Description(const RurozListDataItem& data) {
    return LocStrings::strings.ContainsKey(data.description) ? LocStrings::strings[data.description]
                                                             : data.description;
}

void Shown(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}
}  // namespace

// One price serves the label, the button's state and the purchase check, so they cannot disagree.
int PCMarketplacePage::BuyPrice(const RurozListDataItem& data) {
    return data.SilverCostWithAccessories();
}

// Colour, click and hover change together here and in showPurchaseUnavailable. This is only the
// button's look and input: PurchasePressed tests silver and stars again.
void PCMarketplacePage::showPurchaseAvailable() {
    engine::Sprite* bg = purchaseButtonBackground.get();
    if (!bg) return;
    bg->color = engine::Color(242 / 255.f, 111 / 255.f, 33 / 255.f, 1);
    if (auto* b = bg->gameObject()->GetComponent<engine::Button>()) b->setIsEnabled(true);
    if (auto* h = bg->gameObject()->GetComponent<engine::HoverScale>()) h->setEnabled(true);
}

void PCMarketplacePage::showPurchaseUnavailable() {
    engine::Sprite* bg = purchaseButtonBackground.get();
    if (!bg) return;
    bg->color = engine::Color(50 / 255.f, 50 / 255.f, 50 / 255.f, 1);
    if (auto* b = bg->gameObject()->GetComponent<engine::Button>()) b->setIsEnabled(false);
    if (auto* h = bg->gameObject()->GetComponent<engine::HoverScale>()) h->setEnabled(false);
}

void PCMarketplacePage::hideStats() {
    Shown(selectedStatsGroup, false);
    // The owned and price rows sit outside the stats group: they would keep the last entry's figures.
    if (ownedLabel) ownedLabel->gameObject()->parent()->SetActive(false);
    if (itemSilverLabel) itemSilverLabel->gameObject()->parent()->SetActive(false);
    if (statsBackground) statsBackground->color = engine::Color(1, 1, 1, 0.5f);
    Shown(nothingSelectedGroup, true);
    Shown(hasNoStatsGroup, false);
    showPurchaseUnavailable();
}

void PCMarketplacePage::showStats(RurozListDataItem* data) {
    // No entry and the None card share the empty layout, but unlike hideStats the button stays
    // usable, since in the loadout None is pressed to unequip.
    if (!data || data->name == "None") {
        if (!isMarketplace && equipPurchaseText) equipPurchaseText->text = "UNEQUIP";
        showPurchaseAvailable();
        for (auto& row : marketplaceStats)
            if (row) row->gameObject()->SetActive(false);
        if (!isMarketplace && swatchesPanel) swatchesPanel->InitializeSwatches(nullptr);
        Shown(selectedStatsGroup, false);
        if (statsBackground) statsBackground->color = engine::Color(1, 1, 1, 0.5f);
        Shown(nothingSelectedGroup, true);
        Shown(hasNoStatsGroup, false);
        if (ownedLabel) ownedLabel->gameObject()->parent()->SetActive(false);
        if (itemSilverLabel) itemSilverLabel->gameObject()->parent()->SetActive(false);
        return;
    }
    if (!isMarketplace && equipPurchaseText) equipPurchaseText->text = "EQUIP";
    const int n = data->GetStatCount();
    Shown(selectedStatsGroup, true);
    if (n > 0) {
        Shown(hasNoStatsGroup, false);
        if (statsBackground) statsBackground->color = engine::Color::white();
    } else {
        Shown(hasNoStatsGroup, true);
        // An entry without stats shows its description in their place, or a fixed line if that is
        // empty.
        if (hasNoStatsText)
            hasNoStatsText->text =
                data->description.empty() ? "THIS ITEM HAS NO STATS" : Upper(Description(*data));
    }
    Shown(nothingSelectedGroup, false);
    for (size_t i = 0; i < marketplaceStats.size(); ++i) {
        PCMenuStatDisplay* row = marketplaceStats[i].get();
        if (!row) continue;
        // With three stats, rows 0 to 2 show and the rest hide, so no visible row keeps an earlier
        // entry's figures.
        const bool shown = int(i) < n;
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        row->setName(data->GetStatName(int(i)));
        row->setValueLabel(data->GetStatDescPC(int(i)));
        row->showPerc(data->GetStatValue(int(i), false));
    }
    const int balance = RurozData::Instance()->Silver();
    // The price shown is what a purchase charges; a sale shows what it credits.
    if (itemSilverLabel) itemSilverLabel->gameObject()->parent()->SetActive(isMarketplace);
    // A sale gives a fifth, rounded down by integer division: 499 gives 99.
    if (itemSilverLabel)
        itemSilverLabel->text = std::to_string(isSellback ? data->silverCost / 5 : BuyPrice(*data));
    if (isMarketplace) {
        // A balance equal to the price is enough.
        if (!isSellback && balance < BuyPrice(*data))
            showPurchaseUnavailable();
        else
            showPurchaseAvailable();
    } else {
        showPurchaseAvailable();
    }
    // Guns are separate stored records, not a counted stack, so the owned count is hidden for
    // them.
    if (ownedLabel) ownedLabel->gameObject()->parent()->SetActive(!data->isGun);
    if (starsGroup) {
        // Runs after the silver check because it overrides it: with 12 stars an entry needing 15
        // stays locked however much silver there is.
        const bool locked = isMarketplace && !isSellback && PlayerValues::totalStars < data->starsRequired;
        starsGroup->SetActive(locked);
        if (locked) {
            if (itemStarLabel) itemStarLabel->text = std::to_string(data->starsRequired);
            showPurchaseUnavailable();
        }
    }
    if (ownedLabel)
        ownedLabel->text =
            std::to_string(RurozData::Instance()->CreateInventoryObject()->HasItem(data->name));
    // The cast gives null for anything but gear, which the panel gets just as it does for None.
    if (!isMarketplace && swatchesPanel)
        swatchesPanel->InitializeSwatches(dynamic_cast<RurozListDataGear*>(data));
}

void PCMarketplacePage::updateSilver() {
    const int balance = RurozData::Instance()->Silver();
    if (playerSilverLabel) playerSilverLabel->text = std::to_string(balance);
    PCMarketplaceItemCard* card = SelectedCard();
    // A sale needs no silver, so when selling a selected entry is enough.
    if (card && card->data && isMarketplace && (isSellback || balance >= BuyPrice(*card->data)))
        showPurchaseAvailable();
    else
        showPurchaseUnavailable();
}

void PCMarketplacePage::PurchasePressed() {
    PCMarketplaceItemCard* card = SelectedCard();
    if (isMarketplace && isSellback) {
        if (!card || !card->data) return;
        // Guns are sold by record, found through the card's id, because several stored guns can
        // share one catalogue entry.
        if (card->data->isGun) {
            if (RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(card->gunId))
                PCPopupWindow::ShowSellGunStuff(*gun);
            else
                engine::Log::Warning("no stored gun " + std::to_string(card->gunId) + " to sell");
        } else {
            PCPopupWindow::ShowSellStuff(card->data);
        }
        return;
    }
    if (isMarketplace) {
        if (!card || !card->data) return;
        // Silver and stars are tested again at the press; if either falls short, nothing opens.
        if (RurozData::Instance()->Silver() >= BuyPrice(*card->data) &&
            PlayerValues::totalStars >= card->data->starsRequired)
            PCPopupWindow::ShowPurchaseStuff(card->data);
        return;
    }
    if (card) Equip(*card);
}

// Applies the card to the current soldier. The entry's class picks the branch; the None card of a
// part list is recognised by its category and the open tab. A missing entry or soldier changes
// nothing.
void PCMarketplacePage::Equip(PCMarketplaceItemCard& card) {
    RurozListDataItem* e = card.data;
    RurozSaveDataSquaddie* r = Soldier();
    if (!e || !r) return;
    RurozData* hub = RurozData::Instance();
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    bool gunWork = false;
    if (dynamic_cast<RurozListDataWeapon*>(e)) {
        gunWork = true;
        // Only the soldier's gunId changes. The gun he held is thereby free again, since
        // GunIdInUse goes by the soldiers' records.
        r->gunId = card.gunId;
        r->Save();
    } else if (auto* part = dynamic_cast<RurozListDataAttachment*>(e)) {
        gunWork = true;
        RurozGunSaveInfo* g = SoldiersGun();
        if (!g) return;  // a missing gun record takes no part: nothing is stored
        std::string* id = RurozWorkbenchDetailsPanel::IdField(*g, part->attachmentType);
        // The old part and its colour go back before id is overwritten; id points into the record,
        // so afterwards the old value is gone.
        if (!id->empty()) ReturnPart(*inventory, *id, PartColor(*g, part->attachmentType));
        *id = part->internalAttachmentId;
        // 0 makes the picker start from the new part's default colour.
        PartColor(*g, part->attachmentType) = 0;
        inventory->Remove(e->gameObject() ? e->gameObject()->name() : e->name);
        inventory->Save();
        r->Save();
        if (RurozSaveDataItem* guns = hub->GetSave("GunDatabase")) guns->Save();
    } else if (AttType type; e->GetCategory() == "Attachments" && PartOfList(currWeaponTabString, type)) {
        gunWork = true;
        RurozGunSaveInfo* g = SoldiersGun();
        if (!g) return;
        std::string* id = RurozWorkbenchDetailsPanel::IdField(*g, type);
        if (!id->empty()) ReturnPart(*inventory, *id, 0);
        // Cleared only after ReturnPart, which reads this same string by reference.
        id->clear();
        inventory->Save();
        r->Save();
        if (RurozSaveDataItem* guns = hub->GetSave("GunDatabase")) guns->Save();
    } else if (auto* gear = dynamic_cast<RurozListDataGear*>(e)) {
        e->OnEquip(currentSoldier, 0, true, std::nullopt);
        // Empty for gear without variants, which also wipes the variant of the piece worn before.
        // Vests store none.
        const std::string variant =
            gear->hasAlternateVariants && swatchesPanel ? swatchesPanel->GetSelectedPrefab() : "";
        switch (gear->gearType) {
            case RurozListDataGear::Uniform:
                r->alternateUniform = variant;
                break;
            case RurozListDataGear::Facegear:
                r->alternateFacegear = variant;
                break;
            case RurozListDataGear::Helmet:
                r->alternateHelmet = variant;
                break;
            case RurozListDataGear::Vest:
                break;
        }
        r->Save();
    } else {
        // OnEquip's slot 1 is invSlot0: the flag (set by SLOT 2) fills invSlot1, a clear one invSlot0.
        e->OnEquip(currentSoldier, equippingOnInvSlot0 ? 0 : 1, true, std::nullopt);
    }
    // The model is reloaded after the records above have changed, and before the gun on the model
    // is read below.
    ReloadMan();
    ZiruvOrava::SaveToDisk();
    backToTab();
    if (PCCustomizeRenderCam* cam = PCCustomizeRenderCam::instance()) cam->LoadStuff(r, this);
    toggleSlotButtons();
    // Checkout gets 1 for gun work, 2 if the gun now on the model is a shotgun, and 3 for
    // everything else.
    int kind = 3;
    if (gunWork) {
        PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
        PlayerCharacter* model = meshes ? meshes->GetSoldier(currentSoldier) : nullptr;
        kind = model && model->gear.myGun && model->gear.myGun->myType == Gun::shotgun ? 2 : 1;
    }
    // Checkout is given soldiers counted from 0 while currentSoldier counts from 1, so soldier 3
    // is passed as 2.
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance())
        meshes->Checkout(kind, currentSoldier - 1);
}
