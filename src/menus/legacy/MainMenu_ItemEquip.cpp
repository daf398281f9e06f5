/*
 * Rebuilds the slot row and the inventory column each time the screen initialises. Both are filled
 * with copies made by MakeThumb from one template, which belongs to the column's carousel, so
 * without the column the slot row stays empty too. A copy is made switched off, put into its
 * carousel and only then switched on.
 */
#include "menus/legacy/MainMenu_ItemEquip.h"

#include "combat/CharacterInfo.h"
#include "combat/equipment/Inventory.h"
#include "engine/core/Object.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/Label.h"
#include "menus/legacy/Hud_GenericCarousel.h"
#include "menus/legacy/Hud_VerticalCarousel.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_DisableItemButton.h"
#include "menus/legacy/MenuInventoryItem.h"
#include "shell/LocStrings.h"

namespace {
using Type = EquipmentPiece::EquipmentType;

// An empty id and the literal "none" both mean an unfilled slot; other ids are looked up in the
// string table, which additionalInit initialises first.
std::string ItemName(const std::string& id) {
    if (id.empty() || id == "none") return "EMPTY";
    return LocStrings::strings[id];
}
}  // namespace

// Returns null when there is no template or the copy has no MenuInventoryItem, and callers then
// skip that entry. The labels are optional.
MenuInventoryItem* MainMenu_ItemEquip::MakeThumb(const std::string& name, const std::string& itemId,
                                                 const std::string& owned) {
    Hud_VerticalCarousel* column = inventoryCarousel.get();
    engine::Object* templ = column ? column->inventoryThumbPrefab.get() : nullptr;
    if (!templ) return nullptr;
    engine::Object* o = engine::Object::Instantiate(*templ, nullptr, false);
    o->setName(name);
    o->SetActive(false);
    auto* thumb = o->GetComponent<MenuInventoryItem>();
    if (!thumb) return nullptr;
    thumb->Bind();
    if (thumb->nameLabel) thumb->nameLabel->text = ItemName(itemId);
    if (thumb->ownedLabel) thumb->ownedLabel->text = owned;
    return thumb;
}

void MainMenu_ItemEquip::additionalInit() {
    LocStrings::Init();
    if (Hud_GenericCarousel* row = slotCarousel.get()) {
        row->ClearCarousel();
        const CharacterInfo* soldier = MainMenu_Controller::ChosenSoldier();
        // Without a chosen soldier both ids are empty, so the row still shows two thumbnails,
        // named EMPTY and captioned SLOT 1 and SLOT 2.
        const std::string slots[] = {soldier ? soldier->loadout.invSlot0 : "",
                                     soldier ? soldier->loadout.invSlot1 : ""};
        for (size_t i = 0; i < 2; ++i) {
            MenuInventoryItem* thumb =
                MakeThumb(kSlotName + std::to_string(i + 1), slots[i], "SLOT " + std::to_string(i + 1));
            if (!thumb) continue;
            engine::Object* o = thumb->gameObject();
            // Switched off again as it is shown, for a soldier without a second slot.
            if (i == 1) o->AddComponent<MainMenu_DisableItemButton>();
            // The object is still off here, so the disabling component runs its check at
            // SetActive(true), with the thumbnail already in the row.
            row->AddToCarousel(o);
            o->SetActive(true);
        }
    }
    if (Hud_VerticalCarousel* column = inventoryCarousel.get()) {
        column->ClearCarousel();
        if (engine::DraggablePanel* panel = column->uiDraggablePanel.get()) panel->ResetPosition();
        // Consumables come first, then kit items. The list covers every piece of these types, so
        // one the player does not hold appears as OWNED 0.
        for (const Type type : {Type::Consumable, Type::KitItem})
            for (const EquipmentPiece* piece : Inventory::AllEquipmentPiecesOfType(type)) {
                const Inventory::InventoryEquipmentPiece* held = Inventory::Holding(piece->equipmentId);
                MenuInventoryItem* thumb =
                    MakeThumb(kThumbName + std::to_string(column->carouselObjects.size() + 1),
                              piece->equipmentId, "OWNED " + std::to_string(held ? held->owned : 0));
                if (!thumb) continue;
                column->AddToCarousel(thumb->gameObject());
                thumb->gameObject()->SetActive(true);
            }
    }
}
