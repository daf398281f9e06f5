/*
 * Resolves each gun number to its save record and then to its catalogue entry, and has the item
 * list tab on the same object build the panels.
 */
#include "menus/touch/detail/RurozCustomGunTab.h"

#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/detail/RurozDetailPanel.h"

void RurozCustomGunTab::Rebuild() {
    auto* panels = GetComponent<RurozItemListTab>();
    if (!panels) {
        engine::Log::Error("the custom gun tab has no detail tab to fill");
        return;
    }
    // Parallel lists: a skipped gun must be missing from both. With guns 4, 7, 9 and 7 gone, index
    // 1 means gun 9.
    std::vector<RurozListDataItem*> models;
    std::vector<int> numbers;
    for (int number : guns) {
        const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(number);
        RurozListDataWeapon* model = gun ? RurozListDataWeapon::GetGunEntry(gun->baseGunId) : nullptr;
        if (!model) {
            // The grid refreshes when the guns change, so this gun is going; its panel is left out.
            engine::Log::Warning("no panel for custom gun " + std::to_string(number));
            continue;
        }
        models.push_back(model);
        numbers.push_back(number);
    }
    panels->preparePanel = [&numbers](RurozDetailPanel& panel, RurozListDataItem&, int index) {
        panel.customGunId = numbers[size_t(index)];
    };
    panels->SetData(models);
    // The hook holds the local `numbers` by reference, so it must not outlive this call.
    panels->preparePanel = nullptr;
}
