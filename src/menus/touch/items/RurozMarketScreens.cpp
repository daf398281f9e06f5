/*
 * Builds the shop's screens: a grid for each catalogue category, the owned guns, the sell-back
 * list and the front page whose buttons lead to them. Register hooks Build into the menu scene,
 * and Build assembles the panels. The maker functions return callables with which the pagers
 * create their cards, and each grid is paired with the page cards its list class can link. A grid
 * stays inactive until it is configured, since enabling it builds its pages.
 */
#include "menus/touch/items/RurozMarketScreens.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/items/RurozItemList.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/items/RurozItemListCustomCard.h"
#include "menus/touch/items/RurozItemListCustomJump.h"
#include "menus/touch/items/RurozListJump.h"
#include "menus/touch/items/RurozShowSellback.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {
// The grids sit left of centre on their panels, scaled so that four rows fit inside the panel's plate while
// the top row stays high enough (past half the view's upper half) for the up arrow to page back.
constexpr engine::Vector3 kGridPosition{-300, -26, 0};
// At this scale a 220 wide card takes 158.4 units, and the item list's row step of 175 becomes
// 126, so four rows span 504.
constexpr float kGridScale = 0.72f;
constexpr float kCardWidth = 220;

engine::UiAtlas* GunIcons() {
    return &engine::UiAtlas::Get("ItemGuns");
}

// A card plate: a button whose caption child is left empty.
Object* Plate(Object* page, const std::string& name, float height) {
    engine::Button* button = RurozMenuLayout::AddButton(page, name, "", {}, kCardWidth, height);
    return button->gameObject();
}

// Depths stack the card's parts: sprites at 7, texts at 8, and on custom cards the dark cover at 9
// with its notice at 10.
engine::Label* CardText(Object* card, const std::string& name, int size, engine::Vector3 at) {
    engine::Label* label = RurozMenuLayout::AddText(card, name, "", size, at);
    label->depth = 8;
    return label;
}

engine::Sprite* CardSprite(Object* card, const std::string& name, const std::string& sprite, float w, float h,
                           engine::Vector3 at, engine::Color color = engine::Color::white()) {
    engine::Sprite* s = AddSprite(card, name, sprite, w, h, color, at);
    s->depth = 7;
    return s;
}

// Sits 20 units below the card's top edge whatever the height: y is 62.5 on a 165 high card and 60
// on a 160 high one. It starts hidden.
Object* Wrench(Object* card, float height) {
    engine::Sprite* wrench = CardSprite(card, "Wrench", "Wrench", 30, 30, {-88, height / 2 - 20, 0});
    wrench->atlas = GunIcons();
    wrench->gameObject()->SetActive(false);
    return wrench->gameObject();
}

// The title hangs on the panel, not on the grid, and so is not scaled down. The caller must
// activate the returned grid once its settings are in place.
Object* GridObject(Object* panel, const std::string& title) {
    RurozMenuLayout::AddText(panel, "GridTitle", title, 30, {-540, 225, 0}, RurozMenuLayout::kAccent)->font =
        "DejaVuSans-Bold";
    Object* grid = AddChild(panel, "ItemGrid", kGridPosition);
    grid->transform().setLocalScale({kGridScale, kGridScale, 1});
    // Configured while inactive: the grids build themselves when enabled.
    grid->SetActive(false);
    return grid;
}

// The panel name must end in "Panel", because Build cuts its last five letters to get the card
// name prefix. The category picks both the catalogue list and the detail tab.
struct CatalogueGrid {
    const char* panel;
    const char* title;
    const char* category;
};
}  // namespace

// Child names are part of the contract: the item list looks up "Count" by name to show an amount
// or a wearer. It also finds the jump component on the card to set the tab to activate beforehand.
RurozCardPager::CardMaker RurozMarketScreens::ItemCardMaker() {
    return [](Object* page) {
        Object* card = Plate(page, "ItemCard", 165);
        card->SetActive(false);
        CardSprite(card, "Icon", "", 114, 114, {0, 10, 0});
        CardText(card, "Name", 20, {0, -64, 0});
        // A count or the name of the soldier who carries the gun, kept to the card's top right corner.
        engine::Label* count = CardText(card, "Count", 18, {92, 62, 0});
        // Anchored at its right edge, so a long name grows leftwards; with the edge at 92 on a
        // half width of 110, 18 units stay free on the right.
        count->pivot = {1.f, 0.5f};
        Wrench(card, 165);
        card->AddComponent<RurozJumpToEvent>();
        card->AddComponent<RurozEquipEvent>();
        card->AddComponent<RurozItemCard>();
        return card;
    };
}

// The card's list is still null here; the pager's LinkPageCard sets it later. The direction is
// captured by value because the maker outlives this call.
RurozCardPager::CardMaker RurozMarketScreens::ListJumpMaker(bool up) {
    return [up](Object* page) {
        Object* card = Plate(page, up ? "PageUpCard" : "PageDownCard", 165);
        card->SetActive(false);
        CardText(card, "Arrow", 26, {})->text = up ? "PREVIOUS" : "MORE";
        card->AddComponent<RurozListJump>()->up = up;
        return card;
    };
}

// The text and sprite names must match those that RurozItemListCustomCard::Refresh looks up, as a
// part under another name would simply stay unfilled.
RurozCardPager::CardMaker RurozMarketScreens::CustomCardMaker() {
    return [](Object* page) {
        Object* card = Plate(page, "CustomCard", 160);
        card->SetActive(false);
        // Only a starting size; the card's Refresh fits the icon to its own proportions.
        CardSprite(card, "Icon", "", 114, 70, {0, 18, 0});
        CardText(card, "Name", 20, {0, -42, 0});
        CardText(card, "Count", 22, {80, 58, 0});
        CardText(card, "Description", 16, {0, -62, 0});
        CardText(card, "SilverCost", 18, {-20, 58, 0});
        CardSprite(card, "SilverIcon", "IconSilver", 16, 16, {-92, 58, 0}, engine::Color::white());
        Wrench(card, 160);
        // Covers the whole plate with black at 60 percent, over icon and texts but under the
        // notice. Refresh switches it on when the record carries an unavailable text.
        engine::Sprite* dark =
            CardSprite(card, "Darkness", "White", kCardWidth, 160, {}, engine::Color(0, 0, 0, 0.6f));
        dark->depth = 9;
        dark->gameObject()->SetActive(false);
        engine::Label* unavailable = CardText(card, "Unavailable", 20, {});
        unavailable->depth = 10;
        auto* c = card->AddComponent<RurozItemListCustomCard>();
        // The cover and its notice are handed over directly, since the card does not search for
        // them by name.
        c->darkness = dark->gameObject();
        c->unavailableText = unavailable;
        return card;
    };
}

// Uses its own jump component, because RurozItemListCustom links only that type; a RurozListJump
// card in its grid would stay without a list.
RurozCardPager::CardMaker RurozMarketScreens::CustomJumpMaker(bool up) {
    return [up](Object* page) {
        Object* card = Plate(page, up ? "PageUpCard" : "PageDownCard", 160);
        card->SetActive(false);
        CardText(card, "Arrow", 26, {})->text = up ? "PREVIOUS" : "MORE";
        card->AddComponent<RurozItemListCustomJump>()->up = up;
        return card;
    };
}

// The slider must already exist when this runs; without it no atlas is assigned.
void RurozMarketScreens::SetIconAtlases() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root) return;
    // Screens built earlier may have set their own; those stay.
    if (!root->gunAtlas) root->gunAtlas = GunIcons();
    if (!root->consumablesAtlas) root->consumablesAtlas = &engine::UiAtlas::Get("ItemConsumables");
    if (!root->gearAtlas) root->gearAtlas = &engine::UiAtlas::Get("ItemGear");
    if (!root->gearAtlas2) root->gearAtlas2 = &engine::UiAtlas::Get("ItemGear");
    if (!root->patchesAtlas) root->patchesAtlas = &engine::UiAtlas::Get("ItemPatches");
}

void RurozMarketScreens::Register() {
    // Extensions are kept for the process: the shop is added once however often this is called.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RurozMenuScene::AddExtension(Build);
}

// Sets the atlases before any grid is activated, then builds the shop panels ahead of the front
// page that names them as jump targets.
void RurozMarketScreens::Build(RurozMenuLayout& layout) {
    SetIconAtlases();
    Object* shop = layout.AddTab("ShopTab");
    const CatalogueGrid grids[] = {{"ShopGunsPanel", "GUNS", "Guns"},
                                   {"ShopPremiumPanel", "BLUEPRINTS", "Premium"},
                                   {"ShopPartsPanel", "PARTS", "Attachments"},
                                   {"ShopHelmetsPanel", "HELMETS", "GearHelmets"},
                                   {"ShopVestsPanel", "VESTS", "GearVests"},
                                   {"ShopFacegearPanel", "FACE GEAR", "GearFacegear"},
                                   {"ShopUniformsPanel", "UNIFORMS", "GearUniforms"},
                                   {"ShopConsumablesPanel", "SUPPLIES", "Consumables"}};
    for (const CatalogueGrid& g : grids) {
        Object* grid = GridObject(layout.AddPanel(shop, g.panel, ""), g.title);
        auto* list = grid->AddComponent<RurozItemList>();
        list->dataString = g.category;
        list->detailTab = DetailTabFor(g.category);
        list->preActivateTab = true;
        list->cardPrefab = ItemCardMaker();
        list->prevPrefab = ListJumpMaker(true);
        list->nextPrefab = ListJumpMaker(false);
        // Drops the "Panel" ending: "ShopGunsPanel" has 13 letters, and the first 8 give
        // "ShopGuns".
        list->cardNamePrefix = std::string(g.panel).substr(0, std::string(g.panel).size() - 5);
        // Comes last, as enabling builds the pages from the makers and reads the category set
        // above.
        grid->SetActive(true);
    }

    Object* myGuns = GridObject(layout.AddPanel(shop, "MyGunsPanel", ""), "MY GUNS");
    auto* owned = myGuns->AddComponent<RurozOwnedWeaponList>();
    owned->useInventoryCategory = "Guns";
    owned->includeEquippedGuns = true;
    owned->cardPrefab = ItemCardMaker();
    owned->prevPrefab = ListJumpMaker(true);
    owned->nextPrefab = ListJumpMaker(false);
    owned->detailTab = RurozDetailScreens::kCustomGunsTab;
    owned->cardNamePrefix = "MyGuns";
    myGuns->SetActive(true);

    Object* sellPanel = layout.AddPanel(shop, "SellBackPanel", "");
    Object* sellGrid = GridObject(sellPanel, "SELL BACK");
    auto* sellList = sellGrid->AddComponent<RurozItemListCustom>();
    sellList->cardPrefab = CustomCardMaker();
    sellList->prevPrefab = CustomJumpMaker(true);
    sellList->nextPrefab = CustomJumpMaker(false);
    sellList->cardNamePrefix = "SellBack";
    // The list has no data callback yet, so this builds an empty grid; the sell-back button below
    // gets the list to work with.
    sellGrid->SetActive(true);

    // The shop front on the market tab's first panel.
    Object* front = layout.Tab("MarketTab") ? layout.Tab("MarketTab")->FindChild("MarketPanel") : nullptr;
    if (!front) front = layout.AddPanel(layout.AddTab("MarketTab"), "MarketPanel", "ITEMS");
    const std::pair<const char*, const char*> jumps[] = {
        {"GUNS", "ShopGunsPanel"},    {"BLUEPRINTS", "ShopPremiumPanel"},   {"PARTS", "ShopPartsPanel"},
        {"GEAR", "ShopHelmetsPanel"}, {"SUPPLIES", "ShopConsumablesPanel"}, {"MY GUNS", "MyGunsPanel"}};
    const char* names[] = {"ShopGunsButton", "ShopPremiumButton",     "ShopPartsButton",
                           "ShopGearButton", "ShopConsumablesButton", "MyGunsButton"};
    // Two columns, filled row by row: even indices go left and odd ones right, and i / 2 is a
    // whole-number row. Index 3 lands at x 230 and y 120 - 80 = 40. The names and jumps arrays are
    // paired by index, so a new button needs an entry in both and a higher loop limit.
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -230.f : 230.f;
        const float y = 120.f - 80.f * float(i / 2);
        engine::Button* b = RurozMenuLayout::AddButton(front, names[i], jumps[i].first, {x, y, 0}, 420);
        b->gameObject()->AddComponent<RurozJumpToEvent>()->panelName = jumps[i].second;
    }
    // The last button row above ends up at y -40, so this one sits centred below it.
    engine::Button* sell =
        RurozMenuLayout::AddButton(front, "SellBackButton", "SELL BACK", {0, -140, 0}, 420);
    auto* sellBack = sell->gameObject()->AddComponent<RurozShowSellback>();
    sellBack->gunList = sellList;
    sellBack->panelName = "SellBackPanel";
    sellBack->blankAtlas = GunIcons();
}
