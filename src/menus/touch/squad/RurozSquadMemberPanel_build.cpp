// The loadout panel's widgets and the buttons that open the pickers and the gun list.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozEventPickConsumable.h"
#include "menus/touch/equip/RurozEventPickPatch.h"
#include "menus/touch/equip/RurozPickerText.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozSquadMemberPanel.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {
constexpr engine::Vector3 kCardAt{330, -30, 0};
constexpr float kCardScale = 0.7f;

// A touch area over a spot of the card (its patch slots): the card's own icon shows through.
engine::Button* TouchArea(Object* parent, const std::string& name, engine::Vector3 at, float w, float h) {
    Object* o = AddChild(parent, name, at);
    auto* area = o->AddComponent<engine::Widget>();
    area->width = w;
    area->height = h;
    area->depth = 6;
    area->receivesInput = true;
    return o->AddComponent<engine::Button>();
}
}  // namespace

Object* RurozSquadMemberPanel::MakeStatRow(Object* parent) {
    // The caption and the figure start where the bar starts, so the row keeps to the bar's width.
    Object* row = AddChild(parent, "StatRow");
    RurozMenuLayout::AddText(row, "Name", "", 20, {0, 0, 0})->pivot = {0.f, 0.5f};
    RurozMenuLayout::AddText(row, "Description", "", 16, {0, -22, 0}, ShellSceneKit::Hex("#9fb0c0"))
        ->pivot = {0.f, 0.5f};
    RurozStatBlocks* bar = RurozStatBlocks::Create(row, 10, 200, 14);
    bar->gameObject()->transform().setLocalPosition({0, -44, 0});
    return row;
}

RurozSquadMemberPanel* RurozSquadMemberPanel::Build(Object* panel, int soldier, Object* pickerList,
                                                    const std::string& gunList) {
    // The gun: its button opens the list of guns the soldier can take.
    engine::Button* weapon = RurozMenuLayout::AddButton(panel, "WeaponButton", "", {-470, 150, 0}, 240, 130);
    weapon->onClick.push_back([soldier, gunList](engine::Button&) {
        RurozUISlider* root = RurozUISlider::Instance();
        if (!root || !root->NotScrolling()) return;
        Object* list = Object::FindIncludingInactive(gunList);
        auto* guns = list ? list->GetComponent<RurozOwnedWeaponList>() : nullptr;
        if (!guns) return;
        guns->soldierID = soldier;
        guns->Refresh();
        root->ScrollTo(RurozPickerText::PanelOf(*list));
    });
    AddSprite(panel, "WeaponIcon", "", 1, 1, engine::Color::white(), {-470, 150, 0})->depth = 3;
    RurozMenuLayout::AddText(panel, "WeaponNameLabel", "", 24, {-470, 68, 0});

    // The two item slots, each a button that opens the slot picker.
    auto* cards = pickerList ? pickerList->GetComponent<RurozItemListCustom>() : nullptr;
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string n = std::to_string(slot);
        const engine::Vector3 at{slot == 1 ? -250.f : -110.f, 150, 0};
        engine::Button* button = RurozMenuLayout::AddButton(panel, "Slot" + n + "Button", "", at, 120, 120);
        auto* picker = button->gameObject()->AddComponent<RurozEventPickConsumable>();
        picker->list = engine::Ref<RurozItemListCustom>(cards);
        picker->consumableSlot = slot;
        picker->soldierID = soldier;
        engine::Sprite* icon = AddSprite(panel, "Slot" + n + "Icon", "", 1, 1, engine::Color::white(), at);
        icon->depth = 3;
        icon->gameObject()->transform().setLocalScale({80, 80, 1});
        RurozMenuLayout::AddText(panel, "Slot" + n + "Label", "", 22, at);
    }
    AddChild(panel, "PrimaryWeapon", {-620, 40, 0});

    AddSprite(panel, "CardPlate", "White", 460, 520, ShellSceneKit::Hex("#9aa6b2"), kCardAt)->depth = -5;
    RurozSoldierPreview* card = RurozSoldierPreview::Create(panel, soldier);
    card->gameObject()->transform().setLocalPosition(kCardAt);
    card->gameObject()->transform().setLocalScale({kCardScale, kCardScale, 1});
    // The card's patch slots open the patch picker of their slot.
    for (int slot = 1; slot <= 2; ++slot) {
        const float x = kCardAt.x + (slot == 1 ? -100.f : 100.f) * kCardScale;
        engine::Button* area = TouchArea(panel, "Patch" + std::to_string(slot) + "Button",
                                         {x, kCardAt.y - 120.f * kCardScale, 0}, 130, 90);
        auto* picker = area->gameObject()->AddComponent<RurozEventPickPatch>();
        picker->list = engine::Ref<RurozItemListCustom>(cards);
        picker->soldierID = soldier;
        picker->isPatch2 = slot == 2;
    }

    // Set up while inactive, so that the panel wakes with its slot.
    panel->SetActive(false);
    auto* loadout = panel->AddComponent<RurozSquadMemberPanel>();
    loadout->soldierIndex = soldier;
    loadout->statTemplate = &RurozSquadMemberPanel::MakeStatRow;
    panel->SetActive(true);
    return loadout;
}
