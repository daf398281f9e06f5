#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "menus/legacy/MainMenu_Submenu.h"

class Hud_GenericCarousel;
class Hud_VerticalCarousel;
class MenuInventoryItem;

// The legacy item screen (menu code 7) for the soldier chosen on the squad view: a row of his two item
// slots, each a thumbnail of what it holds (the second switched off for a soldier without a second slot),
// and a column of the player's consumables with how many he owns, which scrolls by dragging. Both are
// filled afresh from the thumbnail template on every opening.
class MainMenu_ItemEquip : public MainMenu_Submenu {
public:
    static constexpr const char* kSlotName = "ItemSlot";
    static constexpr const char* kThumbName = "InventoryItem";

    engine::Ref<Hud_GenericCarousel> slotCarousel;
    engine::Ref<Hud_VerticalCarousel> inventoryCarousel;

    void additionalInit() override;

private:
    // A copy of the thumbnail template, switched off: the item's name and a caption.
    MenuInventoryItem* MakeThumb(const std::string& name, const std::string& itemId,
                                 const std::string& owned);
};
