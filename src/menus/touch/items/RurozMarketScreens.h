#pragma once
#include <string>

#include "menus/touch/items/RurozCardPager.h"

struct RurozMenuLayout;

// The shop of the touch menus, built into the menu scene as an extension: the shop front on the
// "MarketPanel" (buttons to each list, the sell-back button) and the tab "ShopTab" of card grids, one
// panel per list:
//   "ShopGunsPanel" (catalogue "Guns"), "ShopPremiumPanel" ("Premium"), "ShopPartsPanel" ("Attachments"),
//   "ShopHelmetsPanel", "ShopVestsPanel", "ShopFacegearPanel", "ShopUniformsPanel" (the gear categories),
//   "ShopConsumablesPanel" (global consumables), "MyGunsPanel" (the custom guns), "SellBackPanel".
// A card of a catalogue grid jumps to the detail panel DetailTabFor(category) + "Panel" + index, the
// panels that the detail tab of that category builds; a custom gun's card to its gun's panel in the tab
// "CustomGunsDetailTab".
class RurozMarketScreens {
public:
    RurozMarketScreens() = delete;

    // Adds the shop to every build of the menu scene.
    static void Register();
    static void Build(RurozMenuLayout& layout);
    // The detail tab of a catalogue category: its name + "DetailTab".
    static std::string DetailTabFor(const std::string& category) { return category + "DetailTab"; }

    // The card templates of the grids, in the menus' look. Cards and page cards are named by the grid's
    // `cardNamePrefix` (see RurozCardPager).
    static RurozCardPager::CardMaker ItemCardMaker();
    static RurozCardPager::CardMaker ListJumpMaker(bool up);
    static RurozCardPager::CardMaker CustomCardMaker();
    static RurozCardPager::CardMaker CustomJumpMaker(bool up);
    // The icon atlases of the catalogue's entries, set on the menu root.
    static void SetIconAtlases();
};
