// The squad tab: the roster, one main and one loadout panel per soldier, and the lists the loadout opens.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozItemList.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozSquadFigureMount.h"
#include "menus/touch/squad/RurozSquadLabel.h"
#include "menus/touch/squad/RurozSquadMainPanel.h"
#include "menus/touch/squad/RurozSquadMemberCard.h"
#include "menus/touch/squad/RurozSquadMemberPanel.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/squad/RurozStartColorpicker.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozPickerDim.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {
constexpr const char* kRoster = "RosterPanel";
constexpr const char* kPicker = "PickerPanel";
constexpr const char* kGuns = "EquipGunsPanel";
constexpr engine::Vector3 kGridPosition{-300, -40, 0};
constexpr float kGridScale = 0.8f;

// A list panel titled at its top left, as the shop's are, clear of the grid's first row.
Object* ListPanel(RurozMenuLayout& layout, Object* tab, const std::string& name, const std::string& title) {
    Object* panel = layout.AddPanel(tab, name, "");
    RurozMenuLayout::AddText(panel, "GridTitle", title, 30, {-540, 225, 0}, RurozMenuLayout::kAccent)->font =
        "DejaVuSans-Bold";
    return panel;
}

// The soldier's clothing: a button on his loadout per piece, each opening the equip list of the owned
// pieces of its kind and of those his squad mates wear ("None" of the kind takes his off; a uniform is
// always worn).
struct GearList {
    const char* category;
    const char* name;  // of the list: name + "Panel", + "Grid", + "Button"
    const char* title;
};
constexpr GearList kGearLists[] = {{"GearHelmets", "EquipHelmets", "HELMETS"},
                                   {"GearVests", "EquipVests", "VESTS"},
                                   {"GearUniforms", "EquipUniforms", "UNIFORMS"},
                                   {"GearFacegear", "EquipFacegear", "FACE GEAR"}};

void MemberCard(Object* roster, int soldier, float x) {
    engine::Button* plate =
        RurozMenuLayout::AddButton(roster, "MemberCard" + std::to_string(soldier), "", {x, 90, 0}, 280, 200);
    Object* card = plate->gameObject();
    card->AddComponent<RurozJumpToEvent>()->panelName = "SoldierPanel" + std::to_string(soldier);
    AddSprite(card, "Profile", "White", 70, 70, ShellSceneKit::Hex("#3a4b5c"), {-90, 40, 0})->depth = 1;
    RurozMenuLayout::AddText(card, "Name", "", 22, {40, 45, 0})->depth = 2;
    RurozMenuLayout::AddText(card, "Class", "", 18, {40, -25, 0}, RurozMenuLayout::kAccent)->depth = 2;
    RurozMenuLayout::AddText(card, "Level", "", 18, {-90, -25, 0})->depth = 2;
    engine::Sprite* track =
        AddSprite(card, "Health", "White", 240, 12, ShellSceneKit::Hex("#26323e"), {0, -75, 0});
    track->depth = 1;
    engine::Sprite* fill =
        AddSprite(track->gameObject(), "Progress", "White", 240, 12, RurozMenuLayout::kAccent);
    fill->depth = 2;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->foreground = engine::Ref<engine::Widget>(fill);
    card->SetActive(false);
    card->AddComponent<RurozSquadMemberCard>()->index = soldier;
    card->SetActive(true);

    auto* figure = AddChild(roster, "Figure" + std::to_string(soldier), {x, -290, 0})
                       ->AddComponent<RurozPreviewPainter>();
    figure->depth = 3;
    auto* mount = figure->gameObject()->AddComponent<RurozSquadFigureMount>();
    mount->soldierIndex = soldier;
    mount->panelName = kRoster;
    mount->manScale = 100;
}

// The squad's flag at the panel's top left and its name running to the right of it. The flag is made here
// at the flag's own proportions (the label finds it and only sets its picture), so that it keeps to its place
// left of the name.
void SquadName(Object* roster) {
    Object* holder = AddChild(roster, "SquadName", {-540, 225, 0});
    AddSprite(holder, "TeamData", "White", 72, 48, engine::Color(1, 1, 1, 0), {0, 0, 0});
    AddSprite(holder, "FlagSprite", "USFlag", 72, 48, engine::Color::white(), {0, 0, 0})->depth = 1;
    engine::Label* name = RurozMenuLayout::AddText(holder, "Squads", "", 30, {52, 0, 0});
    name->pivot = {0, 0.5f};
    name->gameObject()->AddComponent<RurozSquadLabel>();
}

Object* PickerList(RurozMenuLayout& layout, Object* tab) {
    Object* panel = ListPanel(layout, tab, kPicker, "CHOOSE");
    Object* grid = AddChild(panel, "PickerGrid", kGridPosition);
    grid->transform().setLocalScale({kGridScale, kGridScale, 1});
    grid->SetActive(false);
    auto* list = grid->AddComponent<RurozItemListCustom>();
    list->cardPrefab = RurozMarketScreens::CustomCardMaker();
    list->prevPrefab = RurozMarketScreens::CustomJumpMaker(true);
    list->nextPrefab = RurozMarketScreens::CustomJumpMaker(false);
    list->cardNamePrefix = "Picker";
    grid->SetActive(true);
    return grid;
}

void GunList(RurozMenuLayout& layout, Object* tab) {
    Object* panel = ListPanel(layout, tab, kGuns, "GUNS");
    Object* grid = AddChild(panel, "EquipGunsGrid", kGridPosition);
    grid->transform().setLocalScale({kGridScale, kGridScale, 1});
    grid->SetActive(false);
    auto* guns = grid->AddComponent<RurozOwnedWeaponList>();
    guns->useInventoryCategory = "Guns";
    // A gun another soldier carries is listed too: taking it exchanges the two soldiers' guns.
    guns->includeEquippedGuns = true;
    guns->detailTab = RurozDetailScreens::kEquipTab;
    guns->cardPrefab = RurozMarketScreens::ItemCardMaker();
    guns->prevPrefab = RurozMarketScreens::ListJumpMaker(true);
    guns->nextPrefab = RurozMarketScreens::ListJumpMaker(false);
    guns->cardNamePrefix = "EquipGuns";
    guns->soldierID = 1;
    grid->SetActive(true);
}
void GearLists(RurozMenuLayout& layout) {
    Object* tab = layout.AddTab("SquadGearTab", RurozDetailScreens::kEquipTab);
    for (const GearList& g : kGearLists) {
        const std::string name = g.name;
        Object* panel = ListPanel(layout, tab, name + "Panel", g.title);
        Object* grid = AddChild(panel, name + "Grid", kGridPosition);
        grid->transform().setLocalScale({kGridScale, kGridScale, 1});
        grid->SetActive(false);
        auto* list = grid->AddComponent<RurozItemList>();
        list->useInventoryCategory = g.category;
        list->includeEquippedItems = true;
        // The kind's own "None" entry takes the piece off; the list's blank entry is a gun part's.
        list->showBlank = false;
        list->detailTab = RurozDetailScreens::kEquipTab;
        list->soldierID = 1;
        list->cardPrefab = RurozMarketScreens::ItemCardMaker();
        list->prevPrefab = RurozMarketScreens::ListJumpMaker(true);
        list->nextPrefab = RurozMarketScreens::ListJumpMaker(false);
        list->cardNamePrefix = name;
        grid->SetActive(true);
    }
}

// The clothing buttons of soldier `soldier`'s loadout, in a column between his item slots and his card,
// the button that recolours his uniform, vest and helmet below them, and his figure on his card, which
// shows what he wears as it changes. He stands on the card's middle, clear of its summary lines and above
// the colour picker's boxes, and is drawn over the picker's dimming: the player watches him being
// repainted.
void GearButtons(Object* loadout, int soldier) {
    Object* stand = AddChild(loadout, "LoadoutFigure", {330, -118, 0});
    stand->AddComponent<engine::Panel>()->depth = RurozPickerDim::kFigureDepth;
    auto* figure = stand->AddComponent<RurozPreviewPainter>();
    figure->depth = 3;
    auto* mount = figure->gameObject()->AddComponent<RurozSquadFigureMount>();
    mount->soldierIndex = soldier;
    mount->panelName = loadout->name();
    mount->manScale = 100;
    float y = 150;
    for (const GearList& g : kGearLists) {
        const std::string name = g.name;
        std::string caption = g.title;
        if (caption.back() == 'S') caption.pop_back();
        engine::Button* button =
            RurozMenuLayout::AddButton(loadout, name + "Button", caption, {25, y, 0}, 140, 56);
        y -= 66;
        button->onClick.push_back([soldier, name](engine::Button&) {
            RurozUISlider* root = RurozUISlider::Instance();
            if (!root || !root->NotScrolling()) return;
            Object* grid = Object::FindIncludingInactive(name + "Grid");
            auto* list = grid ? grid->GetComponent<RurozItemList>() : nullptr;
            if (!list) return;
            // The tab shows only this list: jumping there enables it, and it builds itself for the soldier.
            list->soldierID = soldier;
            root->ScrollTo(name + "Panel");
        });
    }
    engine::Button* paint =
        RurozMenuLayout::AddButton(loadout, "ClothingColourButton", "COLOUR", {25, y, 0}, 140, 56);
    auto* start = paint->gameObject()->AddComponent<RurozStartColorpicker>();
    start->soldierID = soldier;
    start->preview =
        engine::Ref<RurozSoldierPreview>(RurozHelper::GetComponent<RurozSoldierPreview>(loadout, "Soldier"));
    start->picker = engine::Ref<RurozEquipmentpicker>(RurozEquipmentpicker::Instance());
}
}  // namespace

void RurozSquadScreens::BuildRoster(RurozMenuLayout& layout) {
    if (!RurozSoldierMeshes::Instance()) RurozSoldierMeshes::Create(layout.uiRoot);
    // The soldier's panels below his lists, and both below the equip tab the gun list opens: taking a gun
    // there goes back two tabs, which must lead to the loadout the player came from.
    Object* tab = layout.AddTab("SquadTab", RurozDetailScreens::kEquipTab);
    Object* picks = layout.AddTab("SquadPickTab", RurozDetailScreens::kEquipTab);
    Object* pickerList = PickerList(layout, picks);
    GunList(layout, picks);
    GearLists(layout);

    Object* roster = layout.AddPanel(tab, kRoster, "");
    SquadName(roster);
    for (int soldier = 1; soldier <= 4; ++soldier)
        MemberCard(roster, soldier, -450.f + 300.f * float(soldier - 1));
    for (int soldier = 1; soldier <= 4; ++soldier)
        RurozSquadMainPanel::Build(layout.AddPanel(tab, "SoldierPanel" + std::to_string(soldier), ""),
                                   soldier);
    for (int soldier = 1; soldier <= 4; ++soldier) {
        Object* loadout = layout.AddPanel(tab, "LoadoutPanel" + std::to_string(soldier), "");
        RurozSquadMemberPanel::Build(loadout, soldier, pickerList, "EquipGunsGrid");
        GearButtons(loadout, soldier);
    }

    // The squad select screen leads to the roster once there is a squad: before the first recruitment the
    // menu cannot go back from it.
    if (Object* select = layout.Tab("SquadSelectTab"))
        if (Object* squads = select->FindChild("SquadPanel")) {
            engine::Button* go =
                RurozMenuLayout::AddButton(squads, "RosterButton", "ROSTER", {480, -260, 0}, 220, 56);
            go->onClick.push_back([](engine::Button&) {
                RurozUISlider* root = RurozUISlider::Instance();
                if (root && root->NotScrolling() && root->hasTeam()) root->ScrollTo(kRoster);
            });
        }
}
