/*
 * Lets the player choose the consumable for one item slot of a soldier. A tap gives the shared
 * card list two callbacks, one that supplies the cards and one that takes the pick, and then
 * scrolls to the list. The pick goes straight to the soldier's record without passing through the
 * equip handler, and the menu goes back one step.
 */
#include "menus/touch/equip/RurozEventPickConsumable.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozPickerText.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "shell/PlayerValues.h"

void RurozEventPickConsumable::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozEventPickConsumable>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozEventPickConsumable::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!enabled() || (root && !root->NotScrolling())) return;
    RurozItemListCustom* target = list.get();
    if (!target) {
        engine::Log::Warning("the item slot picker of soldier " + std::to_string(soldierID) +
                             " has no card list");
        return;
    }
    // The list may keep these callbacks after the tap, so they hold a tested Ref instead of a bare
    // `this`.
    engine::Ref<RurozEventPickConsumable> self(this);
    target->ShowEntries(
        [self](std::vector<RurozListDataItem*>& data, std::vector<RurozCardDisplayData>& display) {
            if (self) self->GetConsumableData(data, display);
        },
        [self](RurozListDataItem* entry) {
            if (self) self->OnConsumableSelect(entry);
        });
    if (root) root->ScrollTo(RurozPickerText::PanelOf(*target->gameObject()));
}

void RurozEventPickConsumable::GetConsumableData(std::vector<RurozListDataItem*>& data,
                                                 std::vector<RurozCardDisplayData>& display) const {
    // `data` and `display` must stay the same length and order, one card per entry. The null entry
    // stands for "None", and OnConsumableSelect empties the slot when it gets null.
    data.push_back(nullptr);
    display.push_back(RurozPickerText::NoneCard(blankAtlas));
    std::vector<RurozListDataItem*>* category = RurozData::Instance()->GetCategory("Consumables");
    if (!category) return;
    for (RurozListDataItem* entry : *category) {
        if (entry->globalConsumable) continue;
        RurozCardDisplayData card = RurozPickerText::Card(*entry);
        // A consumable without a short description shows cost 0 instead of its catalogue cost.
        card.silverCost = card.shortDescription.empty() ? 0 : entry->silverCost;
        data.push_back(entry);
        display.push_back(card);
    }
}

void RurozEventPickConsumable::OnConsumableSelect(RurozListDataItem* aData) {
    if (aData) {
        aData->OnEquip(soldierID, consumableSlot, false, std::nullopt);
    } else if (RurozSaveDataSquaddie* s = RurozData::Instance()->GetSquaddie(
                   PlayerValues::CurrentlySelectedSquadIndex(), soldierID)) {
        // Emptying only clears the slot: a slot consumable is not an owned good. The emptied slot is saved,
        // as every other equip path saves.
        (consumableSlot == 2 ? s->invSlot1 : s->invSlot0) = "";
        s->RefreshLinks();
        s->Save();
    }
    if (RurozUISlider* root = RurozUISlider::Instance()) root->TabBack();
}
