/*
 * Adds the detail screens to the menu scene by hooking Build into RurozMenuScene. Build makes an
 * item list tab for each shop category that has a list, then the equip tab, the custom guns tab
 * and a tab holding one separate panel. All of them get their panels from
 * RurozDetailPanelLayout::Build. The equip handler is created before its panel exists and is
 * linked to it in the last step.
 */
#include "menus/touch/detail/RurozDetailScreens.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "engine/core/Object.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/detail/RurozCustomGunTab.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailPanelLayout.h"
#include "menus/touch/equip/RurozEquipTab.h"

namespace {

// Each entry is the key for GetRurozListData, the list's dataString and the start of the tab name,
// so "Guns" gives "GunsDetailTab". Changing one changes all three.
const char* const kShopCategories[] = {"Guns",        "Premium",      "Attachments", "Consumables",
                                       "GearHelmets", "GearUniforms", "GearVests",   "GearFacegear",
                                       "Patches",     "Squads"};

}  // namespace

void RurozDetailScreens::Register() {
    static bool registered = false;
    // A second call would add Build to the scene's extensions again, and with it a second set of
    // tabs.
    if (registered) return;
    registered = true;
    RurozDetailPanel::RegisterMessages();
    RurozMenuScene::AddExtension(&RurozDetailScreens::Build);
}

void RurozDetailScreens::Build(RurozMenuLayout& layout) {
    RurozData* hub = RurozData::Instance();
    for (const char* category : kShopCategories) {
        RurozListData* list = hub->GetRurozListData(category);
        // A category without a list gets no tab, so code looking a tab up by name can miss it.
        if (!list) continue;
        engine::Object* tabObject = layout.AddTab(TabName(category));
        auto* tab = tabObject->AddComponent<RurozItemListTab>();
        tab->dataString = category;
        tab->detailPanelPrefab = &RurozDetailPanelLayout::Build;
        tab->SetData(list);
    }
    engine::Object* equipObject = layout.AddTab(kEquipTab);
    auto* equipList = equipObject->AddComponent<RurozItemListTab>();
    // No SetData here: unlike the shop tabs, this list gets no entries while the scene is built.
    equipList->showHidden = true;
    equipList->detailPanelPrefab = &RurozDetailPanelLayout::Build;
    auto* handler = equipObject->AddComponent<RurozEquipTab>();

    engine::Object* gunsObject = layout.AddTab(kCustomGunsTab);
    auto* gunsList = gunsObject->AddComponent<RurozItemListTab>();
    gunsList->showHidden = true;
    gunsList->detailPanelPrefab = &RurozDetailPanelLayout::Build;
    gunsObject->AddComponent<RurozCustomGunTab>();

    engine::Object* own = layout.AddTab("EquipPanelTab");
    engine::Object* panel = RurozDetailPanelLayout::Build();
    panel->setName("EquipPanel");
    panel->SetParent(own, false);
    // GetComponent looks on the panel's root object, so the layout has to keep its
    // RurozDetailPanel there.
    handler->equipPanel = panel->GetComponent<RurozDetailPanel>();
}
