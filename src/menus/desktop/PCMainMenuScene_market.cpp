// The item pages (the marketplace, the sell-back page and the loadout page), the gun preview with the
// colour picker, and the dialog's purchase and gun-sale panels.
#include <tuple>

#include "campaign/PCTooltipObject.h"
#include "campaign/RurozListDataItem.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/desktop/PCColorPicker.h"
#include "menus/desktop/PCCustomizeRenderCam.h"
#include "menus/desktop/PCCycleSquadMember.h"
#include "menus/desktop/PCGenericButton.h"
#include "menus/desktop/PCGunCamera.h"
#include "menus/desktop/PCHoverButton.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuStatDisplay.h"
#include "menus/desktop/PCMenuWidgets.h"
#include "menus/desktop/PCNameGunButton.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/PCRenderCamReceiver.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCScrollBarBackground.h"
#include "menus/desktop/PCSwatchesPanel.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using namespace PCMenuWidgets;
using Type = EquipmentPiece::EquipmentType;

namespace {

// Hangs a PCGenericButton on the button and fills in who gets the message, which message, and an
// optional text parameter. Messages are plain strings, so a misspelt one still compiles; the text
// has to match what the receiving object answers to. The button itself is returned, which lets a
// call wrap Button(...) and go on to set or add more.
engine::Button* Send(engine::Button* b, Object* to, const std::string& message,
                     const std::string& param = "") {
    auto* g = b->gameObject()->AddComponent<PCGenericButton>();
    g->sendTo = to;
    g->message = message;
    g->param = param;
    return b;
}

// Relies on the Button helper giving its object a child named "Caption" that holds a Label.
// Neither lookup is checked for null, so this may only be called on buttons made by that helper,
// not on a bare engine::Button added to a sprite or label.
engine::Label* Caption(engine::Button* b) {
    return b->gameObject()->FindChild("Caption")->GetComponent<engine::Label>();
}

// A label that switches category when clicked.
engine::Label* CategoryLabel(Object* row, Object* page, const std::string& text, const std::string& op,
                             float x) {
    // Named after its list: "displayGrips" has the label "GripsLabel".
    engine::Label* l =
        Text(row, op.substr(7) + "Label", text, 15, {x, 0, 0}, engine::Color(0.75f, 0.75f, 0.75f, 1));
    // A label is only text, so it has to accept input and carry a Button of its own before the
    // PCGenericButton below has a click to answer. State colours are turned off to leave the
    // label's tint alone.
    l->receivesInput = true;
    l->gameObject()->AddComponent<engine::Button>()->stateColors = false;
    auto* g = l->gameObject()->AddComponent<PCGenericButton>();
    g->sendTo = page;
    g->message = op;
    return l;
}

constexpr float kPanelX = 290;  // the item panel's column

void BuildItemPanel(Object* o, PCMarketplacePage* page) {
    // A black plate: the page makes it opaque for an entry's rows and half clear for none.
    engine::Sprite* background =
        Plate(o, "StatsBackground", 250, 440, engine::Color::white(), {kPanelX, 10, 0}, -2);
    // The plate is created white and then switched to the "Black" sprite, so the colour set on it
    // later acts on opacity rather than on a grey tint.
    background->spriteName = "Black";
    page->statsBackground = background;
    // This group, HasNoStatsGroup and SelectedStatsGroup share the panel's column and overlap.
    // They are separate objects, each with its own field on the page, so that one can be shown
    // while the others are off; nothing is switched off here.
    Object* nothing = ShellSceneKit::AddChild(o, "NothingSelectedGroup", {kPanelX, 120, 0});
    Text(nothing, "NothingSelectedText", "SELECT AN ITEM", 20, {});
    page->nothingSelectedGroup = nothing;
    Object* noStats = ShellSceneKit::AddChild(o, "HasNoStatsGroup", {kPanelX, 150, 0});
    engine::Label* noStatsText = Text(noStats, "HasNoStatsText", "", 16, {});
    noStatsText->width = 220;
    // The width stays at 220, inside the 250 wide plate, and the label grows downwards or upwards
    // with its text instead of running over the plate's edges.
    noStatsText->overflow = engine::Label::Overflow::ResizeHeight;
    noStatsText->alignment = engine::UiTextAlignment::Center;
    page->hasNoStatsText = noStatsText;
    page->hasNoStatsGroup = noStats;
    Object* stats = ShellSceneKit::AddChild(o, "SelectedStatsGroup", {kPanelX, 0, 0});
    page->selectedStatsGroup = stats;
    // Six rows, 44 apart, from y 200 for StatRow1 down to 200 - 44 * 5 = -20 for StatRow6. That
    // ends above the owned count at -90; a seventh row at -64 would crowd it.
    for (int i = 0; i < 6; ++i) {
        const float y = 200.f - 44.f * float(i);
        Object* row = ShellSceneKit::AddChild(stats, "StatRow" + std::to_string(i + 1), {0, y, 0});
        auto* display = row->AddComponent<PCMenuStatDisplay>();
        display->nameLabel = Text(row, "StatName", "", 15, {-60, 10, 0});
        display->valueLabel = Text(row, "StatValue", "", 15, {70, 10, 0}, kOrange);
        Plate(row, "StatTrack", 110, 11, engine::Color(0.1f, 0.12f, 0.15f, 1), {0, -8, 0}, 1);
        // Each tuple carries the address of the display's field, so one loop builds three bars and
        // stores each in its own place. The standard bar has depth 3 and is drawn over the green
        // and the red one at depth 2, so those show only where they reach past it.
        for (auto [name, color, depth, field] :
             {std::tuple{"GreenBar", engine::Color(0.3f, 0.8f, 0.3f, 1), 2, &display->greenBar},
              std::tuple{"RedBar", engine::Color(0.85f, 0.25f, 0.2f, 1), 2, &display->redBar},
              std::tuple{"StandardBar", engine::Color::white(), 3, &display->standardBar}}) {
            // Bars grow from the track's left end: 1 unit long at scale 1.
            Object* holder = ShellSceneKit::AddChild(row, std::string(name) + "Holder", {-55, -8, 0});
            // The plate is 1 by 1 and shifted by 0.5, which puts its left edge on the holder's
            // origin. Scaling the holder in x then stretches it to the right only: the track is
            // 110 wide and starts at -55, so scale 55 ends at the middle and 110 at the right end.
            // The field therefore keeps the holder, not the sprite.
            engine::Sprite* bar = Plate(holder, name, 1, 1, color, {0.5f, 0, 0}, depth);
            (void)bar;
            *field = holder;
        }
        // The row's tooltip explains the rating under the pointer.
        engine::Sprite* hit = Plate(row, "StatHit", 230, 40, engine::Color(0, 0, 0, 0), {}, 0);
        // The plate has alpha 0 and exists only to catch the pointer for the tooltip. At 40 high
        // in rows 44 apart, neighbouring areas leave a gap of 4 and do not overlap.
        hit->receivesInput = true;
        display->tooltipObj = hit->gameObject()->AddComponent<PCTooltipObject>();
        // Rows are added from top to bottom, so the position in marketplaceStats is the row's
        // place on the panel.
        page->marketplaceStats.emplace_back(display);
    }
    Object* owned = ShellSceneKit::AddChild(o, "OwnedHolder", {kPanelX, -90, 0});
    Text(owned, "OwnedCaption", "OWNED", 16, {-50, 0, 0});
    page->ownedLabel = Text(owned, "OwnedLabel", "0", 18, {50, 0, 0}, kOrange);
    Object* price = ShellSceneKit::AddChild(o, "PriceHolder", {kPanelX, -125, 0});
    // The caption depends on isSellback, so the flag must be set on the page before this function
    // runs. The loadout page has the flag off and gets "PRICE" like the marketplace.
    Text(price, "PriceCaption", page->isSellback ? "CREDIT" : "PRICE", 16, {-50, 0, 0});
    page->itemSilverLabel = Text(price, "ItemSilverLabel", "", 18, {50, 0, 0}, kOrange);
    Object* stars = ShellSceneKit::AddChild(o, "StarsGroup", {kPanelX, -160, 0});
    ShellSceneKit::AddSprite(stars, "StarsNeeded", "IconStar", 24, 24, kOrange, {-30, 0, 0})->depth = 4;
    page->itemStarLabel = Text(stars, "ItemStarLabel", "", 18, {20, 0, 0});
    // Hidden from the start, so an entry that needs no stars shows no empty star row before the
    // page decides.
    stars->SetActive(false);
    page->starsGroup = stars;
    // Two flags give three captions: the marketplace (true, false) gets BUY, the sell-back page
    // (true, true) gets SELL and the loadout (false, false) gets EQUIP. The button sends the same
    // PurchasePressed in all three cases, so the page has to tell them apart by its own flags.
    engine::Button* action =
        Button(o, "PurchaseButton", page->isMarketplace ? (page->isSellback ? "SELL" : "BUY") : "EQUIP",
               {kPanelX, -255, 0}, 220, 52, 24);
    // The page keeps this button's sprite and caption in the fields set below and can recolour and
    // rename it; state colours on the button would compete for the same sprite.
    action->stateColors = false;
    action->gameObject()->AddComponent<engine::HoverScale>();
    Send(action, o, "PurchasePressed");
    page->purchaseButtonBackground = action->gameObject()->GetComponent<engine::Sprite>();
    page->equipPurchaseText = Caption(action);
    engine::Button* preview = Button(o, "PreviewButton", "PREVIEW", {kPanelX, -315, 0}, 220, 44, 20);
    Send(preview, o, "PreviewPressed");
    // The page keeps the whole object and not the button component, so that plate and caption can
    // be hidden together.
    page->previewButton = preview->gameObject();
}

// Builds the three tabs with their two ways into a category: large buttons in the middle and a row
// of small labels at the top. It must run before BuildSoldierView, which hangs the gun's slots and
// the consumable slots under weaponsTab and consumablesTab as set here.
void BuildTabs(Object* o, PCMarketplacePage* page) {
    // The tab buttons are 150 wide and 160 apart, which leaves 10 between them. Send returns the
    // button, so the hover component can be added in the same expression.
    for (auto [name, caption, x, op] :
         {std::tuple{"WeaponsTabButton", "WEAPONS", -330.f, "showWeaponsTab"},
          std::tuple{"GearTabButton", "GEAR", -170.f, "showGearTab"},
          std::tuple{"ConsumablesTabButton", "CONSUMABLES", -10.f, "showConsumablesTab"}})
        Send(Button(o, name, caption, {x, 275, 0}, 150, 40, 18), o, op)
            ->gameObject()
            ->AddComponent<PCHoverButton>();
    engine::Button* back = Button(o, "MarketBackButton", "BACK", {-330, -320, 0}, 150, 40, 18);
    Send(back, o, "backToTab");
    page->backButton = back->gameObject();

    Object* weapons = ShellSceneKit::AddChild(o, "WeaponsTab");
    page->weaponsTab = weapons;
    Object* weaponButtons = ShellSceneKit::AddChild(weapons, "WeaponsTabButtonHolder", {-120, 40, 0});
    page->weaponsTabButtonHolder = weaponButtons;
    // The third column is the message for the page. The same eight messages are used again by the
    // small labels further down, so a category added here needs a label there as well, or it can
    // be reached from one place only.
    const std::tuple<const char*, const char*, const char*> weaponLists[] = {
        {"GunsButton", "GUNS", "displayGuns"},
        {"OpticsButton", "OPTICS", "displayOptics"},
        {"IRDevicesButton", "IR DEVICES", "displayIRDevices"},
        {"GripsButton", "GRIPS", "displayGrips"},
        {"LightsButton", "LIGHTS", "displayLights"},
        {"SuppressorsButton", "SUPPRESSORS", "displaySuppressors"},
        {"GasSystemsButton", "GAS SYSTEMS", "displayGasSystems"},
        {"TriggersButton", "TRIGGERS", "displayTriggers"}};
    for (size_t i = 0; i < std::size(weaponLists); ++i) {
        auto [name, caption, op] = weaponLists[i];
        // Two columns, filled row by row: i % 2 picks the column and i / 2 the row. Entry 5, the
        // suppressors, gets x 260 - 130 = 130 and y 150 - 2 * 90 = -30.
        engine::Vector3 at{float(i % 2) * 260.f - 130.f, 150.f - float(i / 2) * 90.f, 0};
        Send(Button(weaponButtons, name, caption, at, 240, 70, 20), o, op);
    }
    Object* weaponRow = ShellSceneKit::AddChild(weapons, "WeaponsTabTopOptionsHolder", {-120, 235, 0});
    page->weaponsTabTopOptionsHolder = weaponRow;
    // Placed by hand because the captions differ in length; an even step would squeeze the long
    // ones. The order follows weaponLists.
    const float wx[] = {-240, -180, -105, -35, 30, 105, 185, 255};
    page->gunsLabel = CategoryLabel(weaponRow, o, "GUNS", "displayGuns", wx[0]);
    page->opticsLabel = CategoryLabel(weaponRow, o, "OPTICS", "displayOptics", wx[1]);
    page->irLabel = CategoryLabel(weaponRow, o, "IR", "displayIRDevices", wx[2]);
    page->gripsLabel = CategoryLabel(weaponRow, o, "GRIPS", "displayGrips", wx[3]);
    page->lightsLabel = CategoryLabel(weaponRow, o, "LIGHTS", "displayLights", wx[4]);
    page->suppressorsLabel = CategoryLabel(weaponRow, o, "SUPPR.", "displaySuppressors", wx[5]);
    page->gasLabel = CategoryLabel(weaponRow, o, "GAS", "displayGasSystems", wx[6]);
    page->triggersLabel = CategoryLabel(weaponRow, o, "TRIGGERS", "displayTriggers", wx[7]);

    Object* gear = ShellSceneKit::AddChild(o, "GearTab");
    page->gearTab = gear;
    Object* gearButtons = ShellSceneKit::AddChild(gear, "GearTabButtonHolder", {-120, 40, 0});
    page->gearTabButtonHolder = gearButtons;
    // Sits at the same spot as the row of gear labels made below, so the two would overlap if both
    // were shown.
    page->gearLabel = Text(gear, "GearLabel", "GEAR", 20, {-120, 235, 0}, kOrange);
    // The last column is the address of the page's picture field for that category, which lets the
    // loop fill four different fields.
    const std::tuple<const char*, const char*, const char*, engine::Ref<engine::Sprite>*> gearLists[] = {
        {"HeadgearButton", "HEADGEAR", "displayHeadgear", &page->headgearImage},
        {"FacegearButton", "FACEGEAR", "displayFacegear", &page->facegearImage},
        {"VestsButton", "VESTS", "displayVests", &page->vestsImage},
        {"ClothesButton", "CLOTHES", "displayClothes", &page->clothesImage}};
    for (size_t i = 0; i < std::size(gearLists); ++i) {
        auto [name, caption, op, image] = gearLists[i];
        // The same two-column layout as the weapons, with taller buttons: entry 3, the clothes,
        // lands at x 130 and y 100 - 180 = -80.
        engine::Vector3 at{float(i % 2) * 260.f - 130.f, 100.f - float(i / 2) * 180.f, 0};
        engine::Button* b = Send(Button(gearButtons, name, caption, at, 240, 150, 20), o, op);
        // Moves the caption to the foot of the 150 high button. The picture is 90 high around y
        // 15, from -30 to 60, so a caption left in the middle would lie on it.
        Caption(b)->transform().setLocalPosition({0, -55, 0});
        // The loadout shows what the soldier wears in each.
        engine::Sprite* worn = ShellSceneKit::AddSprite(b->gameObject(), "Worn", "Blank", 90, 90,
                                                        engine::Color::white(), {0, 15, 0});
        worn->depth = 4;
        // The gear pictures live in an atlas of their own, so a sprite name given to this picture
        // later is looked up there.
        worn->atlas = &engine::UiAtlas::Get("ItemGear");
        // The picture is made on each item page but starts disabled, and the line below hands it
        // to the page only for the loadout. On the two market pages the field stays unset and the
        // picture stays off.
        worn->setEnabled(false);
        if (!page->isMarketplace) *image = worn;
    }
    Object* gearRow = ShellSceneKit::AddChild(gear, "GearTabTopOptionsHolder", {-120, 235, 0});
    page->gearTabTopOptionsHolder = gearRow;
    page->headgearLabel = CategoryLabel(gearRow, o, "HEADGEAR", "displayHeadgear", -180);
    page->facegearLabel = CategoryLabel(gearRow, o, "FACEGEAR", "displayFacegear", -60);
    page->vestsLabel = CategoryLabel(gearRow, o, "VESTS", "displayVests", 50);
    page->clothesLabel = CategoryLabel(gearRow, o, "CLOTHES", "displayClothes", 150);
    // Left empty here; on the loadout page BuildSoldierView adds the two consumable slots to it.
    page->consumablesTab = ShellSceneKit::AddChild(o, "ConsumablesTab");
}

void BuildCardGrid(Object* o, PCMarketplacePage* page) {
    auto* clip = ShellSceneKit::AddChild(o, "CardClip", {-120, -60, 0})->AddComponent<engine::Panel>();
    // The window is 560 by 500 and its centre is 30 above the clip object. On the page that is x
    // from -400 to 160 and y from -280 to 220, which keeps cards clear of the tab buttons above
    // and the BACK button below.
    clip->clipping = true;
    clip->clipSize = {560, 500};
    clip->clipCenter = {0, 30};
    // Cards go into this child and not into the clip object, so the list can be moved while the
    // clipping window stays where it is.
    page->viewingParent = ShellSceneKit::AddChild(clip->gameObject(), "ViewingParent");
    // The bar stands at x 175, just past the window's right edge at 160, and at y -30, level with
    // the window's middle. The last number is half the difference of the two before it, (440 - 60)
    // / 2 = 190; keep that relation when changing the bar's size.
    ScrollBarParts scroll = ScrollBar(o, "Card", {175, -30, 0}, 440, 60, 190);
    page->viewingScrolly = scroll.bar;
    page->scrollBackground = scroll.track;
}

// A part slot of the soldier's gun: the slot's button opens its list, its colour button recolours the part.
Object* PartSlot(Object* parent, Object* page, const std::string& name, const std::string& caption,
                 const std::string& list, engine::Vector3 at, int colourType, engine::Ref<Object>& field,
                 engine::Ref<engine::Sprite>* equippedSprite) {
    // Clicking the slot sends its list message, so a slot works like the category button of the
    // same name and opens the same list.
    engine::Button* x = Send(Button(parent, name, "", at, 58, 58, 12), page, list);
    x->stateColors = false;
    // The button's own plate is made fully transparent and the dark child plate below is what
    // shows. The child is stored under a name of its own and can be changed without touching the
    // clickable area.
    x->gameObject()->GetComponent<engine::Sprite>()->color = engine::Color(0, 0, 0, 0);
    engine::Sprite* bg =
        Plate(x->gameObject(), "ButtonBackground", 58, 58, engine::Color(0.2f, 0.2f, 0.2f, 1), {}, 2);
    Text(bg->gameObject(), "Yeah!", caption, 12, {0, 12, 0});
    engine::Label* noSlot =
        Text(x->gameObject(), "NoSlot", "NO SLOT", 10, {0, -4, 0}, engine::Color(0.5f, 0.5f, 0.5f, 1));
    // Starts hidden; it is there for a gun that has no place for this part.
    noSlot->gameObject()->SetActive(false);
    // A colourType of 0 or more is the number of an equipment type and gives the slot a colour
    // button. The callers pass -1 for the trigger and the gas system, which get no colour button.
    if (colourType >= 0) {
        // The type travels as text because a message's parameter is a string, so the page has to
        // turn it back into a number.
        engine::Button* cp = Send(Button(x->gameObject(), name + "Colour", "COLOUR", {0, -20, 0}, 54, 16, 10),
                                  page, "ColorPickerPressed", std::to_string(colourType));
        cp->gameObject()->AddComponent<PCRenderCamReceiver>();
        // With a colour the field holds the small COLOUR button, not the slot. BuildGunPreview
        // depends on this: it calls parent() on the field to get back to the slot and hang the
        // part's model there.
        field = cp->gameObject();
    } else {
        // Without a colour button the field is the slot itself, so calling parent() on it would
        // give the whole row instead.
        field = x->gameObject();
        // The star marks a fitted part. It is optional, so a caller that passes no sprite field
        // gets a slot without a marker; here both slots without a colour ask for it.
        if (equippedSprite) {
            engine::Sprite* fitted = ShellSceneKit::AddSprite(x->gameObject(), "Fitted", "IconStar", 14, 14,
                                                              kOrange, {20, -20, 0});
            fitted->depth = 6;
            fitted->gameObject()->SetActive(false);
            *equippedSprite = fitted;
        }
    }
    return x->gameObject();
}

// Adds what only the loadout page has: the soldier's column with name and arrows, the gun's part
// slots, the consumable slots and the clothing variants. The tabs must already be built, because
// the slots are placed inside them and are shown and hidden with them.
void BuildSoldierView(Object* o, PCMarketplacePage* page) {
    // Left of the page, where the side menu was: the page keeps it hidden.
    Object* left = ShellSceneKit::AddChild(o, "SoldierColumn", {-620, 0, 0});
    Plate(left, "SoldierPlate", 430, 700, kPanel, {}, -10);
    page->manLabel = Text(left, "LoadoutManLabel", "", 28, {0, 310, 0}, kOrange);
    page->manLabel->font = "DejaVuSans-Bold";
    page->manLabel2 = Text(left, "LoadoutManLabel2", "", 18, {0, 255, 0});
    page->manLabel2->alignment = engine::UiTextAlignment::Center;
    // Both arrows use the same component and differ only in the forward flag. Setting marketplace
    // is what ties them to this page; the stats page uses the same component through its statsPage
    // field.
    for (bool forward : {false, true}) {
        engine::Button* b = Button(left, forward ? "LoadoutNext" : "LoadoutPrevious", forward ? ">" : "<",
                                   {forward ? 180.f : -180.f, 310, 0}, 50, 44);
        auto* cycle = b->gameObject()->AddComponent<PCCycleSquadMember>();
        cycle->marketplace = page;
        cycle->forward = forward;
        (forward ? page->nextButton : page->prevButton) = b->gameObject();
    }
    // The zone slides in from the side on every change of soldier and rests at x -890 of its holder.
    Object* holder = ShellSceneKit::AddChild(o, "ManHolder", {270, -20, 0});
    // The holder is at x 270, so the resting place is 270 - 890 = -620 on the page, the middle of
    // the soldier's column. Changing one of the two numbers needs the same change in the other.
    auto* zone =
        ShellSceneKit::AddChild(holder, "TheManZone", {-890, 0, 0})->AddComponent<RurozPreviewPainter>();
    zone->depth = 3;
    page->theManZone = zone->gameObject();

    Object* weapons = page->weaponsTab.get();
    Object* slots = ShellSceneKit::AddChild(weapons, "SlotButtons", {-620, -215, 0});
    // Seven slots 62 apart are centred on the holder, running from -186 to -186 + 6 * 62 = 186.
    // Each is 58 wide, which leaves 4 between them.
    const float x0 = -186, step = 62;
    PartSlot(slots, o, "OpticsSlot", "OPTICS", "displayOptics", {x0, 0, 0}, int(Type::SightsOptics),
             page->cpOptics, nullptr);
    PartSlot(slots, o, "IrSlot", "IR", "displayIRDevices", {x0 + step, 0, 0}, int(Type::UpperRail),
             page->cpIr, nullptr);
    PartSlot(slots, o, "GripsSlot", "GRIP", "displayGrips", {x0 + 2 * step, 0, 0}, int(Type::Grip),
             page->cpGrips, nullptr);
    PartSlot(slots, o, "LightsSlot", "LIGHT", "displayLights", {x0 + 3 * step, 0, 0}, int(Type::SideRail),
             page->cpLights, nullptr);
    PartSlot(slots, o, "SuppsSlot", "SUPPR.", "displaySuppressors", {x0 + 4 * step, 0, 0}, int(Type::Muzzle),
             page->cpSupps, nullptr);
    PartSlot(slots, o, "TriggersSlot", "TRIGGER", "displayTriggers", {x0 + 5 * step, 0, 0}, -1,
             page->buttonTriggers, &page->equippedTriggerSprite);
    PartSlot(slots, o, "GasSlot", "GAS", "displayGasSystems", {x0 + 6 * step, 0, 0}, -1, page->buttonGas,
             &page->equippedGasSystemSprite);
    // The gun's name and its colour.
    engine::Button* name = Button(weapons, "GunNameField", "", {-660, -150, 0}, 300, 40, 18);
    auto* field = name->gameObject()->AddComponent<PCNameGunButton>();
    field->nameLabel = Caption(name);
    field->loadoutMenu = page;
    page->nameGunButton = field;
    // Uses the same ColorPickerPressed message as the part slots, with the gun's own type as the
    // parameter.
    Send(Button(weapons, "GunColourButton", "COLOUR", {-455, -150, 0}, 96, 40, 16), o, "ColorPickerPressed",
         std::to_string(int(Type::Gun)));
    // The two consumable slots, on the consumables tab.
    for (int slot = 1; slot <= 2; ++slot) {
        // The slots are at x -720 and -520, either side of the column's middle at -620.
        engine::Button* b =
            Button(page->consumablesTab.get(), "ConsumableSlot" + std::to_string(slot),
                   "SLOT " + std::to_string(slot), {-720.f + 200.f * float(slot - 1), -250, 0}, 180, 110, 16);
        Caption(b)->transform().setLocalPosition({0, -40, 0});
        // Both slots send the same message, and the parameter "1" or "2" is what tells the page
        // which slot is being filled. It counts from one, like the slot names.
        Send(b, o, "displayEquippableConsumables", slot == 1 ? "1" : "2");
        engine::Sprite* image =
            ShellSceneKit::AddSprite(b->gameObject(), "ConsumableSlot" + std::to_string(slot) + "Image",
                                     "Blank", 80, 60, engine::Color::white(), {0, 10, 0});
        image->depth = 4;
        image->atlas = &engine::UiAtlas::Get("ItemConsumables");
        (slot == 1 ? page->invSlot1Image : page->invSlot2Image) = image;
    }
    // The variants of a piece of clothing, under the item panel's rows.
    Object* row = ShellSceneKit::AddChild(o, "SwatchesPanel", {kPanelX, -200, 0});
    auto* swatches = row->AddComponent<PCSwatchesPanel>();
    swatches->label = Text(row, "SwatchesLabel", "VARIANT", 14, {0, 22, 0});
    // At 22 wide and depth 3 it lies behind the 16 wide swatches at depth 4 and shows as an orange
    // rim of 3 units. It starts on the first swatch, at the same x of -99.
    swatches->highlight = Plate(row, "SwatchHighlight", 22, 22, kOrange, {-99, 0, 1}, 3);
    // Swatches stand 18 apart, so swatch 3 is at -99 + 54 = -45. Each knows its index and its
    // panel, and the same index is its place in the panel's array.
    for (int i = 0; i < PCSwatchesPanel::kSwatches; ++i) {
        engine::Sprite* s = Plate(row, "Swatch" + std::to_string(i), 16, 16, engine::Color::white(),
                                  {-99.f + 18.f * float(i), 0, 0}, 4);
        s->gameObject()->AddComponent<engine::Button>()->stateColors = false;
        auto* b = s->gameObject()->AddComponent<PCSwatchButton>();
        b->panel = swatches;
        b->swatchIndex = i;
        swatches->swatches[size_t(i)] = s;
    }
    page->swatchesPanel = swatches;
}

}  // namespace

PCMenu* PCMainMenuScene::BuildItemPage(Object* area, const std::string& name, const std::string& title,
                                       bool marketplace, bool sellback) {
    Object* o = Page(area, name, title);
    auto* page = o->AddComponent<PCMarketplacePage>();
    // Both flags have to be set before the builders below run: the tabs choose by isMarketplace
    // whether to hand over the gear pictures, and the item panel picks its captions from both.
    page->isMarketplace = marketplace;
    page->isSellback = sellback;
    // Only the two market pages show the player's silver and stars; on the loadout the two label
    // fields stay unset.
    if (marketplace) {
        Object* silver = ShellSceneKit::AddChild(o, "PlayerSilverHolder", {260, 275, 0});
        Text(silver, "PlayerSilverCaption", "SILVER", 16, {-45, 0, 0});
        page->playerSilverLabel = Text(silver, "PlayerSilverLabel", "0", 20, {30, 0, 0}, kOrange);
        Object* stars = ShellSceneKit::AddChild(o, "PlayerStarHolder", {370, 275, 0});
        ShellSceneKit::AddSprite(stars, "PlayerStarIcon", "IconStar", 22, 22, kOrange, {-20, 0, 0})->depth =
            4;
        page->playerStarLabel = Text(stars, "PlayerStarLabel", "0", 20, {15, 0, 0});
    }
    // The tabs come first because the soldier view at the end places its slots inside them.
    BuildTabs(o, page);
    BuildCardGrid(o, page);
    BuildItemPanel(o, page);
    if (!marketplace) BuildSoldierView(o, page);
    return page;
}

// Needs the loadout page as the last entry of itemPages, since the gun's pieces are hung on its
// slots. Each entry must really be a PCMarketplacePage: the casts are static and check nothing.
void PCMainMenuScene::BuildGunPreview(Object* ui, const std::vector<PCMenu*>& itemPages) {
    Object* layer = ShellSceneKit::AddChild(ui, "GunPreviewLayer");
    layer->AddComponent<engine::Panel>()->depth = 40;
    layer->transform().setLocalPosition({kPageX - 200, -10, 0});
    // The camera component sits on the layer and not on the view, so the view can be switched off
    // while the component stays on an active object. That is also why the DONE button sends
    // ExitPreview to the layer.
    auto* camera = layer->AddComponent<PCGunCamera>();
    Object* view = ShellSceneKit::AddChild(layer, "GunPreview");
    Plate(view, "GunPreviewPlate", 1240, 700, kPanel, {}, -10);
    engine::Label* caption = Text(view, "PreviewItemName", "", 30, {0, 310, 0}, kOrange);
    caption->font = "DejaVuSans-Bold";
    Send(Button(view, "ExitPreview", "DONE", {-480, -310, 0}, 180, 48), layer, "ExitPreview");
    auto* painter =
        ShellSceneKit::AddChild(view, "GunView", {-150, 0, 0})->AddComponent<RurozPreviewPainter>();
    painter->depth = 2;
    // Mount and pivot are two nested objects, so one can be turned or moved without disturbing the
    // other. The scale of 60 is on the pivot, so a model placed under it is enlarged to fit the
    // view.
    Object* mount = ShellSceneKit::AddChild(painter->gameObject(), "GunMount");
    Object* pivot = ShellSceneKit::AddChild(mount, "GunPivot");
    pivot->transform().setLocalScale({60, 60, 60});
    camera->view = view;
    camera->gunPivot = pivot;
    // The item pages share this one caption, so whichever page opens the preview writes the name
    // into the same label.
    for (PCMenu* p : itemPages) static_cast<PCMarketplacePage*>(p)->previewItemName = caption;

    // The colour picker on the right of the preview.
    Object* pickerObject = ShellSceneKit::AddChild(view, "ColorPicker", {430, 0, 0});
    Plate(pickerObject, "ColorPickerPlate", 340, 560, kPlate, {}, -5);
    auto* picker = pickerObject->AddComponent<PCColorPicker>();
    const char* bars[] = {"HUE", "SATURATION", "BRIGHTNESS"};
    // Matches bars by position: hue, saturation, brightness. Reordering one array without the
    // other would put a caption over the wrong slider.
    engine::Ref<PCScrollBar>* fields[] = {&picker->hSlider, &picker->sSlider, &picker->bSlider};
    for (int i = 0; i < 3; ++i) {
        const float y = 230.f - 80.f * float(i);
        Text(pickerObject, std::string(bars[i]) + "Caption", bars[i], 16, {0, y + 22, 0});
        Object* track =
            Plate(pickerObject, std::string(bars[i]) + "Track", 260, 10, kPanel, {0, y, 0}, 1)->gameObject();
        // The track gets a Button too, so that a click beside the handle is noticed;
        // PCScrollBarBackground below passes it on to the bar.
        track->AddComponent<engine::Button>();
        engine::Sprite* handle =
            Plate(track, std::string(bars[i]) + "Handle", 16, 28, kOrange, {-125, 0, 0}, 2);
        handle->gameObject()->AddComponent<engine::Button>();
        auto* bar = handle->gameObject()->AddComponent<PCScrollBar>();
        bar->usesXAxis = true;
        bar->topToBottom = false;
        // The range is measured in the track's own space, as the handle is the track's child. The
        // track is 260 wide, from -130 to 130, so the handle's centre stops 5 short of each end.
        // It starts at -125, the lower limit.
        bar->lowerRange = -125;
        bar->upperRange = 125;
        track->AddComponent<PCScrollBarBackground>()->myScrollBar = bar;
        *fields[i] = bar;
    }
    for (int i = 0; i < 10; ++i) {
        // Five to a row: swatch 7 gets x -120 + 60 * 2 = 0 and y -30 - 60 = -90.
        const engine::Vector3 at{-120.f + 60.f * float(i % 5), -30.f - 60.f * float(i / 5), 0};
        engine::Sprite* border =
            Plate(pickerObject, "PickerSwatch" + std::to_string(i), 50, 50, engine::Color::black(), at, 2);
        border->gameObject()->AddComponent<engine::Button>()->stateColors = false;
        // The block is 40 wide inside a 50 wide border, which leaves a rim of 5 whose colour can
        // change to mark the chosen swatch.
        engine::Sprite* block =
            Plate(border->gameObject(), "ColorBlock", 40, 40, engine::Color::white(), {}, 3);
        auto* swatch = border->gameObject()->AddComponent<PCColorPickerSwatch>();
        swatch->borderSprite = border;
        swatch->colorBlockSprite = block;
        picker->swatchList.emplace_back(swatch);
        // Added in the same loop as the swatch, so index i means the same swatch in both lists.
        // The colour table must have at least ten entries.
        picker->defaultColors.push_back(RurozListDataItem::colors[size_t(i)]);
    }
    // The list must be filled by now, because front() on an empty vector is undefined.
    picker->defaultSwatch = picker->swatchList.front();
    Send(Button(pickerObject, "UseSwatchColor", "USE SWATCH", {0, -170, 0}, 240, 40, 18), pickerObject,
         "useSelectedSwatchColor");
    Send(Button(pickerObject, "OverwriteSwatch", "SAVE TO SWATCH", {0, -215, 0}, 240, 40, 18), pickerObject,
         "overwriteSelectedSwatch");
    Send(Button(pickerObject, "UseDefaultColor", "DEFAULT COLOUR", {0, -260, 0}, 240, 40, 18), pickerObject,
         "useDefaultColor");

    // The soldier's gun in pieces, one anchor a piece: each part on its slot of the loadout, the gun beside
    // its name, each drawn by a preview painter of its own.
    Object* pieces = ShellSceneKit::AddChild(ui, "CustomizeRenderCam");
    // Switched off while the anchors are being made and on again at the end, so the component is
    // not on an active object with only some of its parents set.
    pieces->SetActive(false);
    auto* cam = pieces->AddComponent<PCCustomizeRenderCam>();
    auto* loadout = static_cast<PCMarketplacePage*>(itemPages.back());
    // The order is the index order of the cam's parents, so entries may not be swapped freely, and
    // there must be at least kPieces of them. The gun hangs on its name button, the five
    // colourable parts on the parents of their colour buttons. The trigger has no anchor on the
    // page and stays under the cam's own object.
    const std::pair<const char*, Object*> anchors[] = {
        {"GunParent", loadout->nameGunButton ? loadout->nameGunButton->gameObject() : nullptr},
        {"GripParent", loadout->cpGrips ? loadout->cpGrips->parent() : nullptr},
        {"IrParent", loadout->cpIr ? loadout->cpIr->parent() : nullptr},
        {"LightParent", loadout->cpLights ? loadout->cpLights->parent() : nullptr},
        {"OpticsParent", loadout->cpOptics ? loadout->cpOptics->parent() : nullptr},
        {"SuppressorParent", loadout->cpSupps ? loadout->cpSupps->parent() : nullptr},
        {"TriggerParent", pieces}};
    for (int i = 0; i < PCCustomizeRenderCam::kPieces; ++i) {
        auto [name, slot] = anchors[i];
        // A page without a slot for a piece still gets an anchor, under the cam's own object, so
        // no entry of parents is left empty.
        Object* holder = slot ? slot : pieces;
        const bool gun = i == PCCustomizeRenderCam::kGun;
        // The gun is moved 105 to the left to stand on the left half of its 300 wide name button;
        // a part sits 3 below the middle of its slot.
        auto* painter = ShellSceneKit::AddChild(holder, std::string(name) + "View",
                                                {gun ? -105.f : 0.f, gun ? 0.f : -3.f, 0})
                            ->AddComponent<RurozPreviewPainter>();
        painter->depth = 5;
        Object* anchor = ShellSceneKit::AddChild(painter->gameObject(), name);
        // Seen from the side (the models run along z), a part about a slot wide.
        anchor->transform().setLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        const float scale = gun ? 85.f : 180.f;
        anchor->transform().setLocalScale({scale, scale, scale});
        cam->parents[size_t(i)] = anchor;
    }
    pieces->SetActive(true);
    // The preview starts closed. This comes last and touches only the view; the gun's pieces on
    // the loadout page are not inside it and stay visible.
    view->SetActive(false);
}

// Fills the two panels the popup already owns, so purchaseStuff and sellStuff must be set before
// the call; they are used without a null check. The buttons send to the popup's own window object,
// and the labels and sprites that change are stored in the popup's fields.
void PCMainMenuScene::BuildPurchasePanels(Object* body, PCPopupWindow* popup) {
    Object* window = popup->gameObject();
    Object* purchase = popup->purchaseStuff.get();
    engine::Label* text = Text(purchase, "PurchaseBodyText", "", 24, {0, 100, 0});
    text->width = 640;
    text->overflow = engine::Label::Overflow::ResizeHeight;
    text->alignment = engine::UiTextAlignment::Center;
    popup->purchaseBodyText = text;
    engine::Button* down =
        Send(Button(purchase, "QuantityDown", "<", {-110, 20, 0}, 56, 48), window, "QuantityDown");
    engine::Button* up =
        Send(Button(purchase, "QuantityUp", ">", {110, 20, 0}, 56, 48), window, "QuantityUp");
    // The popup keeps both arrow plates in the fields below so it can colour them itself, for
    // instance at the end of the range; state colours would overwrite that.
    down->stateColors = false;
    up->stateColors = false;
    popup->leftArrowBackground = down->gameObject()->GetComponent<engine::Sprite>();
    popup->rightArrowBackground = up->gameObject()->GetComponent<engine::Sprite>();
    popup->purchaseQtyText = Text(purchase, "PurchaseQtyText", "1", 30, {0, 20, 0});
    Text(purchase, "PurchaseSilverCaption", "SILVER", 18, {-50, -40, 0});
    popup->purchaseSilverText = Text(purchase, "PurchaseSilverText", "0", 24, {40, -40, 0}, kOrange);
    engine::Button* confirm = Send(
        Button(purchase, "PurchaseConfirm", "PURCHASE", {-130, -120, 0}, 220, 56, 24), window, "Purchase");
    // The caption is kept because the popup may need another word than PURCHASE on the same
    // button.
    popup->purchaseButtonText = Caption(confirm);
    Send(Button(purchase, "PurchaseCancel", "CANCEL", {130, -120, 0}, 220, 56, 24), window, "CancelPurchase");

    Object* sell = popup->sellStuff.get();
    engine::Label* sellText = Text(sell, "SellBodyText", "", 24, {0, 100, 0});
    sellText->width = 640;
    sellText->overflow = engine::Label::Overflow::ResizeHeight;
    sellText->alignment = engine::UiTextAlignment::Center;
    popup->sellBodyText = sellText;
    Text(sell, "SellSilverCaption", "CREDIT", 18, {-50, 30, 0});
    popup->sellSilverText = Text(sell, "SellSilverText", "0", 24, {40, 30, 0}, kOrange);
    // The box is a bare sprite, not one from the Button helper, so it has no caption and its
    // Button is added by hand below. The popup keeps the sprite in order to swap the tick.
    engine::Sprite* box = ShellSceneKit::AddSprite(sell, "AttachmentsToggle", "UI_ICON_checkbox_unchecked",
                                                   36, 36, engine::Color::white(), {-120, -30, 0});
    box->depth = 7;
    // Sends the general ButtonPressed with a name as parameter, unlike the other buttons here,
    // which have a message each.
    Send(box->gameObject()->AddComponent<engine::Button>(), window, "ButtonPressed", "AttachmentsToggle");
    popup->sellAttachmentsToggle = box;
    popup->sellAttachmentsText =
        Text(sell, "SellAttachmentsText", "SELL THE PARTS WITH IT", 18, {60, -30, 0});
    popup->gunSilverText = Text(sell, "GunSilverText", "", 18, {0, 150, 0});
    Send(Button(sell, "SellGunConfirm", "SELL", {-130, -120, 0}, 220, 56, 24), window, "SellGun");
    // Sends the same CancelPurchase as the purchase panel, so the popup has one way out for both.
    Send(Button(sell, "SellGunCancel", "CANCEL", {130, -120, 0}, 220, 56, 24), window, "CancelPurchase");
    (void)body;
}
