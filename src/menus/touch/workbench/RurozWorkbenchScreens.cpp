#include "menus/touch/workbench/RurozWorkbenchScreens.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/ui/Panel.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozPickerDim.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "menus/touch/workbench/RurozWorkbenchPartList.h"
#include "shell/ShellSceneKit.h"

void RurozWorkbenchScreens::Register() {
    // Extensions and named operations are wiring, kept for the process like registered types.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Messages::Register<RurozFullscreenView>("ToggleFullscreen", &RurozFullscreenView::ToggleFullscreen);
    engine::Messages::Register<RurozFullscreenView>("OnDoubleClick", &RurozFullscreenView::OnDoubleClick);
    engine::Messages::Register<RurozFullscreenView>("fullScreenUpButtonPressed",
                                                    &RurozFullscreenView::fullScreenUpButtonPressed);
    engine::Messages::Register<RurozFullscreenView>("fullScreenDownButtonPressed",
                                                    &RurozFullscreenView::fullScreenDownButtonPressed);
    RurozMenuScene::AddExtension(Build);
}

void RurozWorkbenchScreens::Build(RurozMenuLayout& layout) {
    // The stand-in that held the workbench's place.
    if (engine::Object* market = layout.Tab("MarketTab"))
        if (engine::Object* standIn = market->FindChild("WorkbenchPanel")) engine::Object::DestroyImmediate(standIn);

    // The pickers float over every screen; the squad screens share them.
    if (!RurozEquipmentpicker::Instance() || !RurozColorpicker::Instance()) {
        RurozPickerDim::Create(layout.uiRoot);
        engine::Object* layer = ShellSceneKit::AddChild(layout.uiRoot, "PickerLayer");
        layer->AddComponent<engine::Panel>()->depth = 90;
        if (!RurozEquipmentpicker::Instance()) RurozEquipmentpicker::Create(layer);
        if (!RurozColorpicker::Instance()) RurozColorpicker::Create(layer);
    }
    if (!RurozSoldierMeshes::Instance()) RurozSoldierMeshes::Create(layout.uiRoot);

    engine::Object* tab = layout.AddTab("WorkbenchTab");
    RurozWorkbenchDetailsPanel::Build(layout.AddPanel(tab, RurozWorkbenchDetailsPanel::kPanelName, "WORKBENCH"));

    engine::Object* lists = layout.AddTab(RurozWorkbenchPartList::kTabName);
    for (int type = 0; type < 7; ++type) {
        auto kind = RurozListDataAttachment::AttachmentType(type);
        engine::Object* panel = layout.AddPanel(lists, RurozWorkbenchPartList::PanelName(kind),
                                                RurozWorkbenchDetailsPanel::kCardNames[size_t(type)]);
        panel->AddComponent<RurozWorkbenchPartList>()->ofType = kind;
    }
}
