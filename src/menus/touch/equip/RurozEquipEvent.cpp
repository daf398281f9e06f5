/*
 * Handles a click on an item by handing its selection to the shared RurozEquipTab or to a
 * workbench panel. An entry named "None" unequips at once, a gun with a workbench set goes to that
 * bench, and anything else is copied to the tab before the slider moves to the jump target.
 */
#include "menus/touch/equip/RurozEquipEvent.h"

#include "campaign/RurozListDataWeapon.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"

void RurozEquipEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozEquipEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozEquipEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    RurozEquipTab* tab = RurozEquipTab::Instance();
    if (!enabled() || !tab || (root && !root->NotScrolling())) return;
    // Without a workbench, a click needs a soldier to equip, and ids start at 1.
    if (soldierID <= 0 && !workbench) return;
    // Read from the card at click time, before copy runs, so the tab gets the card's current
    // value.
    if (auto* card = GetComponent<RurozItemCard>()) equippedBy = card->equippedBy;
    auto copy = [&] {
        tab->gunData = gunData;
        tab->data = data;
        tab->workbench = workbench;
        tab->soldierID = soldierID;
        tab->equippedBy = equippedBy;
        tab->consumableSlot = consumableSlot;
    };
    RurozListDataItem* entry = data.get();
    if (entry && entry->name == "None") {
        copy();
        engine::Log::Info("----Doing unequip!---" + entry->name);
        tab->DoEquip();
        return;
    }
    RurozWorkbenchDetailsPanel* bench = workbench.get();
    // This path leaves the tab's selection untouched. A weapon entry without gunData ends here
    // with nothing done.
    if (bench && (dynamic_cast<RurozListDataWeapon*>(entry) || gunData)) {
        // SetData runs even without a slider; the scroll follows only if it returns true.
        if (gunData && bench->SetData(dynamic_cast<RurozListDataWeapon*>(entry), *gunData) && root)
            root->ScrollTo(RurozWorkbenchDetailsPanel::kPanelName);
        return;
    }
    copy();
    if (auto* jump = GetComponent<RurozJumpToEvent>(); jump && root) root->ScrollTo(jump->panelName);
}
