#include "menus/touch/detail/RurozDetailScreens.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailPanelLayout.h"
#include "menus/touch/equip/RurozEquipTab.h"

namespace {

const char* const kShopCategories[] = {"Guns",        "Premium",      "Attachments", "Consumables",
                                       "GearHelmets", "GearUniforms", "GearVests",   "GearFacegear",
                                       "Patches",     "Squads"};

}  // namespace

void RurozDetailScreens::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RurozDetailPanel::RegisterMessages();
    RurozMenuScene::AddExtension(&RurozDetailScreens::Build);
}

void RurozDetailScreens::LineUpModelsWithTheCanvas() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // One world unit per canvas unit, the canvas centre at the origin: a 3D preview placed below a panel
    // shows where the panel is. The eye stands far back so a large model is not cut by the near plane.
    camera->orthographic = true;
    camera->orthographicSize = RurozDetailScreens::kCanvasHeight / 2.f;
    camera->nearClipPlane = 1.f;
    camera->farClipPlane = 4000.f;
    engine::Transform& eye = camera->gameObject()->transform();
    eye.setPosition({0, 0, -2000});
    // The widgets are painted over the 3D scene, so a full-screen background sprite would hide every
    // model: the camera clears to the background's colour instead.
    if (engine::Object* background = engine::Object::Find("MenuBackground"))
        if (auto* sprite = background->GetComponent<engine::Sprite>()) {
            camera->backgroundColor = sprite->color;
            background->SetActive(false);
        }
}

void RurozDetailScreens::Build(RurozMenuLayout& layout) {
    LineUpModelsWithTheCanvas();
    RurozData* hub = RurozData::Instance();
    for (const char* category : kShopCategories) {
        RurozListData* list = hub->GetRurozListData(category);
        if (!list) continue;
        engine::Object* tabObject = layout.AddTab(TabName(category));
        auto* tab = tabObject->AddComponent<RurozItemListTab>();
        tab->dataString = category;
        tab->detailPanelPrefab = &RurozDetailPanelLayout::Build;
        tab->SetData(list);
    }
    engine::Object* equipObject = layout.AddTab(kEquipTab);
    auto* equipList = equipObject->AddComponent<RurozItemListTab>();
    equipList->showHidden = true;
    equipList->detailPanelPrefab = &RurozDetailPanelLayout::Build;
    auto* handler = equipObject->AddComponent<RurozEquipTab>();

    engine::Object* own = layout.AddTab("EquipPanelTab");
    engine::Object* panel = RurozDetailPanelLayout::Build();
    panel->setName("EquipPanel");
    panel->SetParent(own, false);
    handler->equipPanel = panel->GetComponent<RurozDetailPanel>();
}
