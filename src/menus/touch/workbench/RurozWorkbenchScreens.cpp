#include "menus/touch/workbench/RurozWorkbenchScreens.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/ui/Panel.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozItemList.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozPickerDim.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/ShellSceneKit.h"

void RurozWorkbenchScreens::Register() {
    // Extensions and named operations are wiring, kept for the process like registered types.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The part lists are the shop's item cards, and a part's card opens its panel in the equip tab.
    RurozMarketScreens::Register();
    RurozDetailScreens::Register();
    engine::Messages::Register<RurozFullscreenView>("ToggleFullscreen",
                                                    &RurozFullscreenView::ToggleFullscreen);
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
        if (engine::Object* standIn = market->FindChild("WorkbenchPanel"))
            engine::Object::DestroyImmediate(standIn);

    // The pickers float over every screen; the squad screens share them.
    if (!RurozEquipmentpicker::Instance() || !RurozColorpicker::Instance()) {
        RurozPickerDim::Create(layout.uiRoot);
        engine::Object* layer = ShellSceneKit::AddChild(layout.uiRoot, "PickerLayer");
        layer->AddComponent<engine::Panel>()->depth = 90;
        if (!RurozEquipmentpicker::Instance()) RurozEquipmentpicker::Create(layer);
        if (!RurozColorpicker::Instance()) RurozColorpicker::Create(layer);
    }
    if (!RurozSoldierMeshes::Instance()) RurozSoldierMeshes::Create(layout.uiRoot);

    // Both tabs come before the equip tab: the back stack keeps only tabs ordered before the one entered, and
    // a part's EQUIP steps back from the equip tab through the list to the workbench.
    engine::Object* tab = layout.AddTab("WorkbenchTab", RurozDetailScreens::kEquipTab);
    RurozWorkbenchDetailsPanel* bench = RurozWorkbenchDetailsPanel::Build(
        layout.AddPanel(tab, RurozWorkbenchDetailsPanel::kPanelName, "WORKBENCH"));

    // The owned parts of each kind as item cards, the blank "None" first, in the equip mode that hands a part
    // to the equip tab's panels; the requests name the workbench, so the soldier they name plays no part.
    engine::Object* lists = layout.AddTab(kPartListsTab, RurozDetailScreens::kEquipTab);
    for (int type = 0; type < 7; ++type) {
        auto kind = RurozListDataAttachment::AttachmentType(type);
        const std::string name = PartListName(kind);
        engine::Object* panel = layout.AddPanel(lists, name, "");
        std::string title = RurozWorkbenchDetailsPanel::kCardNames[size_t(type)];
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        // Left-aligned near the panel's left edge, so that the longest kind's name stays on a narrow screen.
        engine::Label* heading =
            RurozMenuLayout::AddText(panel, "GridTitle", title, 30, {-600, 225, 0}, RurozMenuLayout::kAccent);
        heading->font = "DejaVuSans-Bold";
        heading->pivot = {0, 0.5f};
        engine::Object* grid = ShellSceneKit::AddChild(panel, name + "Grid", {-300, -40, 0});
        grid->transform().setLocalScale({0.8f, 0.8f, 1});
        grid->SetActive(false);
        auto* list = grid->AddComponent<RurozItemList>();
        list->useInventoryCategory = "Attachments";
        list->filterByAttachmentType = true;
        list->filterType = kind;
        list->showBlank = true;
        list->workbench = bench;
        list->soldierID = 1;
        list->detailTab = RurozDetailScreens::kEquipTab;
        list->cardPrefab = RurozMarketScreens::ItemCardMaker();
        list->prevPrefab = RurozMarketScreens::ListJumpMaker(true);
        list->nextPrefab = RurozMarketScreens::ListJumpMaker(false);
        list->cardNamePrefix = name;
        grid->SetActive(true);
    }
}

std::string RurozWorkbenchScreens::PartListName(RurozListDataAttachment::AttachmentType type) {
    std::string card = RurozWorkbenchDetailsPanel::kCardNames[size_t(type)];
    card.erase(std::remove(card.begin(), card.end(), ' '), card.end());
    return card + "List";
}
