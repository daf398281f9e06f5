// The price and button row of the detail panel: Locked, Owned (selected or selectable) and Purchasable
// in the shop; equip, swap and already equipped while dressing a soldier.
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/equip/RurozEquipTabEvent.h"
#include "menus/touch/equip/RurozSelectItemEvent.h"
#include "menus/touch/items/RurozPurchaseItemEvent.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using engine::Object;

namespace {

// The colour tag is put around the text after the upper-casing, so the markup itself stays in
// lower case: "Swap" becomes "<color='black'>SWAP</color>".
std::string KeyText(const std::string& key) {
    std::string text = LocStrings::strings[key];
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return "<color='black'>" + text + "</color>";
}

}  // namespace

void RurozDetailPanel::SetButtonKey(const std::string& key, bool firstLabelOfPanel) {
    // Searching from the panel itself relies on the layout building the buy button before the
    // other buttons that have a "Label" child.
    Object* holder = firstLabelOfPanel ? gameObject() : Child("PurchasableButton");
    if (auto* label = RurozHelper::GetComponent<engine::Label>(holder, "Label")) label->text = KeyText(key);
}

// Turns the buy button into an equip button. It may run on every refresh, so the equip event is
// added only if it is not there yet.
void RurozDetailPanel::PrepareEquipButton() {
    Object* button = Child("PurchasableButton");
    if (!button) return;
    if (!button->GetComponent<RurozEquipTabEvent>()) button->AddComponent<RurozEquipTabEvent>();
    // Without this a tap would still run the purchase attached by ShowCatalogueState.
    RurozPurchaseItemEvent::Detach(*button);
}

// Handles an item carried by a soldier, a custom gun in use, and an item that is free. It reads
// equipTab and data without a check, so both must be set; RefreshPurchaseData makes sure of that.
void RurozDetailPanel::ShowEquipState(int ownedCount) {
    RurozData* hub = RurozData::Instance();
    RurozEquipTab* tab = equipTab.get();
    // Moves the count label to the spot where it serves as the owner's name.
    auto moveCount = [this] {
        if (Object* count = Child("Count")) count->transform().setLocalPosition({905, -377, -93});
    };
    // Both stay 0 when equippedBy is set, because GunIdInUse is then not called.
    int owner = 0;
    int ownerSquad = 0;
    RurozGunSaveInfo* gun = customGun();
    if (equippedBy != 0) {
        SetText("Count", hub->GetSquaddieName(equippedBy));
        if (tab->soldierID == equippedBy) {
            auto* gear = dynamic_cast<RurozListDataGear*>(data.get());
            // Gear with other variants can be equipped again by the soldier who wears it, so that
            // another variant can be put on.
            Show(gear && gear->hasAlternateVariants ? "Purchasable" : "EquippedLabel", true);
            SetButtonKey("equip", false);
        } else {
            Show("Purchasable", true);
            SetButtonKey("swap", false);
        }
        moveCount();
        PrepareEquipButton();
    } else if (gun && RurozOwnedWeaponList::GunIdInUse(gun->gunIndex, owner, ownerSquad)) {
        SetText("Count", hub->GetSquaddieName(owner));
        // A gun carried in another squad cannot be swapped from here: that exchange would move guns within
        // the selected squad.
        if (owner != tab->soldierID && ownerSquad == PlayerValues::CurrentlySelectedSquadIndex()) {
            Show("Purchasable", true);
            SetButtonKey("swap", true);
            PrepareEquipButton();
        } else {
            // Reached for the soldier's own gun and for a gun of another squad; in both cases the
            // label replaces the button.
            Show("EquippedLabel", true);
        }
    } else {
        Show("Purchasable", true);
        SetButtonKey("equip", false);
        moveCount();
        PrepareEquipButton();
        SetText("Count", ownedCount > 0 && data->multiPurchase ? std::to_string(ownedCount) : "");
    }
    if (Object* button = Child("PurchasableButton"))
        if (auto* event = button->GetComponent<RurozEquipTabEvent>()) {
            // A custom gun travels as its gun index and any other item as its list entry; the
            // unused field is cleared because the event is reused between items.
            event->data = gun ? nullptr : data.get();
            event->gunData = gun ? std::optional<int32_t>(gun->gunIndex) : std::nullopt;
            event->soldierID = tab->soldierID;
            // The soldier to swap with, 0 for nobody: with soldier 2 on the tab, a gun owned by 3
            // gives 3 and a gun owned by 2 gives 0. A nonzero equippedBy goes through unchanged.
            event->equippedBy = equippedBy != 0 ? equippedBy : (owner != tab->soldierID ? owner : 0);
            event->consumableSlot = tab->consumableSlot;
            event->workbench = tab->workbench;
        }
}

void RurozDetailPanel::ShowCatalogueState(bool owned, int ownedCount) {
    RurozListDataItem* entry = data.get();
    // Ownership is tested before stars, so an owned item is never shown as locked. Items that can
    // be bought repeatedly skip this branch and stay on sale.
    if (owned && !entry->multiPurchase) {
        Show("Owned", true);
        Object* ownedButton = Child("OwnedButton");
        if (entry->IsSelected()) {
            Show("OwnedButton", false);
            Show("OwnedLabel", true);
            // The select event goes away with the button; the other branch adds a new one when the
            // entry is no longer selected.
            if (ownedButton)
                if (auto* select = ownedButton->GetComponent<RurozSelectItemEvent>())
                    Object::DestroyImmediate(select);
        } else {
            Show("OwnedLabel", false);
            Show("OwnedButton", true);
            if (ownedButton) {
                auto* select = ownedButton->GetComponent<RurozSelectItemEvent>();
                if (!select) select = ownedButton->AddComponent<RurozSelectItemEvent>();
                // Set on every refresh, since the same button serves whichever entry the panel
                // shows.
                select->dataItem = entry;
            }
        }
    } else if (PlayerValues::totalStars < entry->starsRequired) {
        Show("Locked", true);
        SetText("NumStarsText", std::to_string(entry->starsRequired));
    } else {
        Show("Purchasable", true);
        if (Object* button = Child("PurchasableButton")) {
            // The callbacks hold a Ref because they may run after the panel is gone; the colour is
            // then 0 and the refresh is skipped.
            engine::Ref<RurozDetailPanel> self(this);
            RurozPurchaseItemEvent::AttachToPanel(
                *button, *this, entry, [self] { return self ? self->selectedColor() : 0; },
                [self] {
                    if (self) self->RefreshPurchaseData();
                });
        }
    }
    SetText("Count", ownedCount > 0 && entry->multiPurchase ? std::to_string(ownedCount) : "");
}

void RurozDetailPanel::PriceBlock(bool owned) {
    RurozListDataItem* entry = data.get();
    auto icon = [this](const std::string& name, bool shown) { Show(name, shown); };
    // No price is shown for a single-purchase item already owned, nor while dressing a soldier.
    if ((owned && !entry->multiPurchase) || equipTab) {
        SetText("StarText", "");
        SetText("Cost", "");
        icon("SilverIcon", false);
        icon("StarIcon", false);
        return;
    }
    // RefreshPurchaseData counts a cost of 0 or less as owned, so from there a negative cost gets
    // this far only with multiPurchase.
    if (entry->silverCost < 0) {
        icon("SilverIcon", false);
        SetText("Cost", "");
    } else {
        icon("SilverIcon", true);
        SetText("Cost", std::to_string(entry->SilverCostWithAccessories()));
    }
    // The star price shows only while it is unmet: 10 required with 4 in hand shows "10", with 10
    // in hand nothing.
    bool needsStars = entry->starsRequired > 0 && PlayerValues::totalStars < entry->starsRequired;
    SetText("StarText", needsStars ? std::to_string(entry->starsRequired) : "");
    icon("StarIcon", needsStars);
}

void RurozDetailPanel::RefreshPurchaseData() {
    RurozListDataItem* entry = data.get();
    if (!entry) return;
    // All groups are hidden first, so the state methods only have to show their own and nothing
    // remains from the previous entry.
    Show("Locked", false);
    Show("Owned", false);
    Show("Purchasable", false);
    // The inventory is asked by the object's name; the entry's own name serves when it has no
    // object.
    std::string objectName = entry->gameObject() ? entry->gameObject()->name() : entry->name;
    int count = RurozData::Instance()->CreateInventoryObject()->HasItem(objectName);
    bool owned = count > 0 || entry->silverCost <= 0;
    Show("WorkbenchShortcut", equipTab && customGun());
    Show("EquippedLabel", false);
    // Such a panel ends here with every button group hidden; RecalcStats hides its price widgets.
    if (isAarPanel) return;
    if (equipTab)
        ShowEquipState(count);
    else
        ShowCatalogueState(owned, count);
    // ShowEquipState writes its own caption, so this one is for the shop alone and replaces an
    // earlier "equip" or "swap".
    if (!equipTab) SetButtonKey("purchase", false);
    if (cosmeticText) {
        bool hasStats = entry->GetStatCount() > 0;
        cosmeticText->text = hasStats                  ? ""
                             : entry->globalConsumable ? "CONSUMABLES DO NOT HAVE STATS"
                                                       : "THIS GEAR IS PURELY COSMETIC";
        if (!hasStats)
            if (Object* zone = specialZone.get()) zone->SetActive(false);
    }
    PriceBlock(owned);
}
