/*
 * Builds the card grid of one item category and fills its cards. Enabling sets up the pages, and
 * Refresh then gathers entries, from the owned goods if useInventoryCategory is set and otherwise
 * from the catalogue list named by dataString. SetItems filters them into activeItems and
 * ownedSquaddieIDs, which run in parallel: FillCard reads both at one index, so a row must be
 * added to both together. A list that serves a soldier also hands its rows to the equip tab.
 */
#include "menus/touch/items/RurozItemList.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/items/RurozListJump.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/PlayerValues.h"

using engine::Object;

// The order matters: the pages must exist before cards are drawn, and Refresh only changes the
// entry vectors, so UpdateList has to follow it to put them on the cards at the kept currIndex.
void RurozItemList::OnEnable() {
    SetUpPages();
    Refresh();
    if (currPage) currPage->SetActive(true);
    if (nextPage) nextPage->SetActive(false);
    UpdateList(currCards, currIndex);
}

// A page card does nothing until it has this link, as RurozListJump ignores presses and keys while
// its list is null.
void RurozItemList::LinkPageCard(Object* pageCard) {
    if (auto* jump = pageCard->GetComponent<RurozListJump>()) jump->list = this;
}

// Made on first use and then reused, so each list has at most one blank entry. Its holder stays
// inactive, because it only carries the entry's data.
RurozListDataAttachment* RurozItemList::Blank() {
    if (!blank_) {
        Object* holder = Object::Create("None", gameObject());
        holder->SetActive(false);
        blank_ = holder->AddComponent<RurozListDataAttachment>();
        blank_->name = "None";
        blank_->icon = "Blank";
    }
    // Set on each call, since filterType is a public setting that may have changed after the entry
    // was made.
    blank_->attachmentType = filterType;
    return blank_.get();
}

// Gathers the raw entries and their owned counts, and leaves filtering to SetItems. The counts are
// written through pointers to the entries themselves, so whoever else holds the same entry sees
// them too.
void RurozItemList::Refresh() {
    RurozData* hub = RurozData::Instance();
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    std::vector<RurozListDataItem*> entries;
    if (!useInventoryCategory.empty()) {
        // A slot's consumable is never an owned good: equipping one from the inventory would turn a
        // bought item into one that emptying the slot destroys, so an equip list offers none of them.
        if (soldierID != 0 && useInventoryCategory == "Consumables") {
            engine::Log::Info("an equip list does not fill item slots from the inventory");
        } else {
            const std::string& c = useInventoryCategory;
            // These three kinds can be left off a soldier, so their "None" entry goes in ahead of
            // the owned pieces. The search stops at the first one, which keeps it from being
            // listed twice here.
            if (c == "GearFacegear" || c == "GearVests" || c == "GearHelmets")
                if (auto* category = hub->GetCategory(c))
                    for (RurozListDataItem* e : *category)
                        if (e && e->gameObject() && e->gameObject()->name() == "None") {
                            entries.push_back(e);
                            break;
                        }
            // An owned name that the catalogue does not resolve is skipped, so it gets no card.
            for (const std::string& name : inventory->GetCategory(c)) {
                RurozListDataItem* e = hub->Get(c, name, false);
                if (!e) continue;
                e->count = inventory->HasItem(name);
                entries.push_back(e);
            }
        }
    } else {
        // Looked up by name once and then kept in data; a list already assigned there wins over
        // dataString.
        if (!data) data = hub->GetRurozListData(dataString);
        if (!data) {
            SetItems(nullptr);
            return;
        }
        data->CheckData();
        std::vector<std::string> owned = inventory->GetCategory(data->associatedInventory);
        for (RurozListDataItem* e : data->data) {
            if (!e) continue;
            // Cleared first, because an entry that is no longer owned finds no match below and
            // would otherwise keep its former count.
            e->count = 0;
            // Owned goods are matched by the name of the entry's object; the entry's own name
            // serves only when it has no object.
            const std::string objectName = e->gameObject() ? e->gameObject()->name() : e->name;
            for (const std::string& name : owned)
                if (name == objectName) e->count = inventory->HasItem(name);
        }
        entries = data->data;
    }
    SetItems(&entries);
}

// Rebuilds all three vectors in a fixed order: the blank entry, then worn items, then the entries
// that pass the filters. A null argument just empties them and does not touch the equip tab.
void RurozItemList::SetItems(const std::vector<RurozListDataItem*>* entries) {
    items.clear();
    activeItems.clear();
    ownedSquaddieIDs.clear();
    if (!entries) return;
    const bool catalogueMode = useInventoryCategory.empty();
    if (showBlank) {
        items.push_back(Blank());
        activeItems.push_back(Blank());
        ownedSquaddieIDs.push_back(0);
    }
    RurozData* hub = RurozData::Instance();
    // Worn items get a row per wearer and skip the filters below. They go into activeItems but not
    // items, so the two can differ in length: a blank, two worn helmets and three owned ones give
    // six active rows but four items. Cards are therefore counted and indexed by activeItems.
    if (includeEquippedItems) {
        const int squad = PlayerValues::CurrentlySelectedSquadIndex();
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* soldier = hub->GetSquaddie(squad, k);
            if (!soldier) continue;
            std::vector<std::string> worn;
            const std::string& c = useInventoryCategory;
            // With noneIsEmpty set, "None" means that nothing is worn and adds no row; for
            // uniforms and item slots only an empty string does.
            auto wornItem = [&worn](const std::string& item, bool noneIsEmpty) {
                if (!item.empty() && !(noneIsEmpty && item == "None")) worn.push_back(item);
            };
            if (c == "GearHelmets") wornItem(soldier->helmet, true);
            if (c == "GearFacegear") wornItem(soldier->facegear, true);
            if (c == "GearUniforms") wornItem(soldier->uniform, false);
            if (c == "GearVests") wornItem(soldier->vest, true);
            if (c == "Consumables") {
                wornItem(soldier->invSlot0, false);
                wornItem(soldier->invSlot1, false);
            }
            for (const std::string& item : worn)
                if (RurozListDataItem* e = hub->Get(c, item, false)) {
                    activeItems.push_back(e);
                    ownedSquaddieIDs.push_back(k);
                }
        }
    }
    for (RurozListDataItem* e : *entries) {
        if (!e || !e->personalPlayerPref.empty() || e->HiddenObject()) continue;
        if (catalogueMode && e->hiddenFromMarketplace) continue;
        // Under this dataString an entry passes only if it is a global consumable and
        // showGlobalConsumables is on.
        if (dataString == "Consumables" && !(showGlobalConsumables && e->globalConsumable)) continue;
        const std::string objectName = e->gameObject() ? e->gameObject()->name() : e->name;
        if (catalogueMode && objectName == "None") continue;
        if (filterByAttachmentType) {
            auto* part = dynamic_cast<RurozListDataAttachment*>(e);
            // The cast gives null for an entry that is not an attachment, so a list filtered by
            // type drops those as well.
            if (!part || part->attachmentType != filterType) continue;
        }
        items.push_back(e);
        activeItems.push_back(e);
        ownedSquaddieIDs.push_back(0);
    }
    if (soldierID != 0) {
        RurozEquipTab* tab = RurozEquipTab::Instance();
        if (!tab) {
            engine::Log::Warning("no equip tab to take " + std::to_string(activeItems.size()) + " entries");
            return;
        }
        std::vector<RurozEquipTab::Row> rows;
        // Rows keep the order of activeItems, so a row's position in the tab equals its card index
        // here.
        for (size_t i = 0; i < activeItems.size(); ++i)
            rows.push_back({activeItems[i], ownedSquaddieIDs[i], 0});
        tab->Fill(rows, soldierID, consumableSlot, workbench.get());
    }
}

void RurozItemList::FillCard(Object* card, int index) {
    auto* itemCard = card->GetComponent<RurozItemCard>();
    if (!itemCard) return;
    if (preActivateTab)
        if (auto* jump = card->GetComponent<RurozJumpToEvent>()) jump->preActivateTab = detailTab;
    itemCard->workbench = workbench;
    // Cards are refilled with other entries, so the wearer is reset first and set again below only
    // for a worn one.
    itemCard->equippedBy = 0;
    itemCard->consumableSlot = consumableSlot;
    // The index is part of the target panel's name: a detailTab of "Guns" and index 3 give
    // "GunsPanel3". The detail panels must therefore be numbered in the same order as activeItems.
    itemCard->SetData(detailTab + "Panel" + std::to_string(index), activeItems[size_t(index)], soldierID);
    const int owner = ownedSquaddieIDs[size_t(index)];
    Object* countObject = card->FindDescendant("Count");
    auto* count = countObject ? countObject->GetComponent<engine::Label>() : nullptr;
    if (owner != 0) {
        itemCard->equippedBy = owner;
        if (count) count->text = RurozData::Instance()->GetSquaddieName(owner);
    } else if (count) {
        // A card refilled from a worn entry still holds the wearer's name: show the owned amount.
        count->text.clear();
        itemCard->Count(itemCard->Count());
    }
}
