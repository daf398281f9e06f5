/*
 * Switches the page between its tabs and category lists and decides what BACK and a refresh lead
 * to. Messages bound in Register reach the show and display methods; the weapon and gear
 * categories all go through ShowCategory, driven by a row of kRows, while the consumable lists
 * have methods of their own. Either way dataList is filled first and then turned into cards by
 * setupCardsToDataList. currTab, currCategory and onInitialPage record where the player is, and
 * backToTab and refreshCurrentCategory rely on them, so a new view has to set them too.
 */
#include "menus/desktop/PCMarketplacePage.h"

#include <algorithm>
#include <cmath>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/desktop/PCCustomizeRenderCam.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCNameGunButton.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/desktop/PCSwatchesPanel.h"
#include "shell/PlayerValues.h"

using engine::Object;
using AttType = RurozListDataAttachment::AttachmentType;

namespace {
// Being local to the function, the reference is constructed on first use, so it does not depend on
// the order in which other files' statics are initialised.
engine::Ref<PCMarketplacePage>& Instance() {
    static engine::Ref<PCMarketplacePage> ref;
    return ref;
}
// After this reset instance() gives null until another page wakes or is activated.
const engine::ResetRegistration kReset{"PCMarketplacePage", engine::ResetScope::Scene,
                                       [] { Instance() = {}; }};

// An unset or expired reference is skipped, so the shared view code can name objects that a given
// page does not have.
void Shown(const engine::Ref<Object>& o, bool shown) {
    if (Object* object = o.get()) object->SetActive(shown);
}
}  // namespace

// One category list: where its entries come from in each mode and what an empty one answers.
struct PCMarketplacePage::CategoryRow {
    Category category;
    const char* catalogue;  // the catalogue category of its entries
    // Decides whether ShowCategory filters by `type`. The rows that are not part lists carry Grip
    // there only to fill the field; it is never read for them.
    bool part;              // a gun-part list of type `type`
    AttType type;
    bool noneCard;                     // the loadout list leads with a None card
    const char* atlas;                 // icon atlas
    const char* tabText;               // the weapons tab's list name; empty for gear
    const char* what;                  // the messages' noun, capitalised as they show it
    // Null for guns and gear, which are therefore never refused on account of the soldier's gun.
    bool PCMarketplacePage::*allowed;  // the soldier's gun's slot for a part list
    // The empty tabText doubles as the gear marker, so a weapon row must have a non-empty one or
    // it would be treated as gear.
    bool gear() const { return tabText[0] == 0; }
};

namespace {
using Page = PCMarketplacePage;
using Cat = PCMarketplacePage::Category;
}  // namespace

// The gun row has to stay first because Row falls back to it. The seven part rows share the
// "Attachments" catalogue category and differ by their type. Guns and clothes are the two rows
// without a None card, which is why ShowCategory treats their empty lists differently on the
// loadout.
static const PCMarketplacePage::CategoryRow kRows[] = {
    {Cat::gun, "Guns", false, AttType::Grip, false, "ItemGuns", "GUNS", "guns", nullptr},
    {Cat::optics, "Attachments", true, AttType::Optic, true, "ItemGear", "OPTICS", "optics",
     &Page::opticAllowed},
    {Cat::ir, "Attachments", true, AttType::IRDevice, true, "ItemGear", "IR DEVICES", "IR Devices",
     &Page::irAllowed},
    {Cat::grips, "Attachments", true, AttType::Grip, true, "ItemGear", "GRIPS", "grips", &Page::gripAllowed},
    {Cat::lights, "Attachments", true, AttType::Light, true, "ItemGear", "LIGHTS", "lights",
     &Page::lightAllowed},
    {Cat::suppressors, "Attachments", true, AttType::Suppressor, true, "ItemGear", "SUPPRESSORS",
     "suppressors", &Page::suppressorAllowed},
    {Cat::gas, "Attachments", true, AttType::GasSystem, true, "ItemGear", "GAS SYSTEMS", "gas systems",
     &Page::gasSystemAllowed},
    {Cat::triggers, "Attachments", true, AttType::Trigger, true, "ItemGear", "TRIGGERS", "triggers",
     &Page::triggerAllowed},
    {Cat::headgear, "GearHelmets", false, AttType::Grip, true, "ItemGear", "", "headgear", nullptr},
    {Cat::facegear, "GearFacegear", false, AttType::Grip, true, "ItemGear", "", "facegear", nullptr},
    {Cat::vests, "GearVests", false, AttType::Grip, true, "ItemGear", "", "vests", nullptr},
    {Cat::clothes, "GearUniforms", false, AttType::Grip, false, "ItemGear", "", "clothes", nullptr},
};

namespace {
const PCMarketplacePage::CategoryRow& Row(Cat c) {
    for (const auto& row : kRows)
        if (row.category == c) return row;
    // Reached for consumables, soldierConsumables and none, which have no row. Callers should sort
    // those out first, as refreshCurrentCategory does, or they get the gun list.
    return kRows[0];
}

// The entries of a catalogue category the marketplace offers: every one but those hidden from it (the
// "None" entries that stand for wearing nothing).
std::vector<RurozListDataItem*> OnSale(const std::vector<RurozListDataItem*>* all) {
    // Only the pointers are copied. The list is the caller's own, but its items are still the
    // catalogue's objects. An unknown category, given as null, yields an empty list.
    std::vector<RurozListDataItem*> out;
    if (!all) return out;
    for (RurozListDataItem* item : *all)
        if (!item->hiddenFromMarketplace) out.push_back(item);
    return out;
}

// The cast through unsigned char matters: toupper is undefined for negative values, which a plain
// char can hold. "IR Devices" becomes "IR DEVICES" for the popup titles.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
}  // namespace

// Null when no page has been created yet, or when the current one was destroyed.
PCMarketplacePage* PCMarketplacePage::instance() {
    return Instance().get();
}

void PCMarketplacePage::Register() {
    using P = PCMarketplacePage;
    engine::Messages::Register<P>("showWeaponsTab", &P::showWeaponsTab);
    engine::Messages::Register<P>("showGearTab", &P::showGearTab);
    engine::Messages::Register<P>("showConsumablesTab", &P::showConsumablesTab);
    engine::Messages::Register<P>("backToTab", &P::backToTab);
    engine::Messages::Register<P>("PurchasePressed", &P::PurchasePressed);
    // PreviewPressed has two overloads; the cast picks the one without arguments, since the name
    // alone would be ambiguous.
    engine::Messages::Register<P>("PreviewPressed", static_cast<void (P::*)()>(&P::PreviewPressed));
    engine::Messages::Register<P>("ExitPreviewPressed", &P::ExitPreviewPressed);
    // The category buttons and labels, each by its operation's name.
    void (P::*lists[])(bool) = {&P::displayGuns,       &P::displayOptics,   &P::displayIRDevices,
                                &P::displayGrips,      &P::displayLights,   &P::displaySuppressors,
                                &P::displayGasSystems, &P::displayTriggers, &P::displayHeadgear,
                                &P::displayFacegear,   &P::displayVests,    &P::displayClothes};
    // Paired with `lists` by position, and this array's length drives the loop. Both must keep the
    // same order and count, or a button opens the wrong category or the loop reads past the end.
    const char* names[] = {"displayGuns",     "displayOptics",      "displayIRDevices",  "displayGrips",
                           "displayLights",   "displaySuppressors", "displayGasSystems", "displayTriggers",
                           "displayHeadgear", "displayFacegear",    "displayVests",      "displayClothes"};
    for (size_t i = 0; i < std::size(names); ++i) {
        auto op = lists[i];
        // `op` is captured by value because the lambda outlives the loop. Returning false tells
        // the caller that the component was not a page of this kind.
        engine::Messages::Add(names[i], [op](engine::Component& c, const std::string*) {
            auto* page = dynamic_cast<P*>(&c);
            if (!page) return false;
            (page->*op)(false);
            return true;
        });
    }
    // The two consumable slot buttons name their slot: "2" sets the flag, and the flag fills invSlot1.
    engine::Messages::Add("displayEquippableConsumables", [](engine::Component& c, const std::string* slot) {
        auto* page = dynamic_cast<P*>(&c);
        if (!page) return false;
        // A message without text counts as not "2", so the flag is then false.
        page->displayEquippableConsumables(slot && *slot == "2");
        return true;
    });
    engine::Messages::Add("ColorPickerPressed", [](engine::Component& c, const std::string* type) {
        auto* page = dynamic_cast<P*>(&c);
        if (!page) return false;
        // A message without text gives type 3, and text that atoi cannot read as a number gives
        // type 0.
        page->ColorPickerPressed(EquipmentPiece::EquipmentType(type ? std::atoi(type->c_str()) : 3));
        return true;
    });
    engine::Messages::Add("cycleSquadMembers", [](engine::Component& c, const std::string* forward) {
        auto* page = dynamic_cast<P*>(&c);
        if (!page) return false;
        // Forward is the default: only the exact text "back" cycles the other way.
        page->cycleSquadMembers(!forward || *forward != "back");
        engine::AudioController::Play("UI_Swoosh");
        return true;
    });
}

// The page's resting place is recorded here, before anything moves it, so that it can be put back
// later.
void PCMarketplacePage::Awake() {
    Instance() = this;
    initialYPosition = transform().localPosition().y;
    initialXPosition_ = transform().localPosition().x;
}

void PCMarketplacePage::OnDestroy() {
    // Another page may have taken over the reference since; clearing it unconditionally would drop
    // that live page.
    if (Instance().get() == this) Instance() = {};
}

// Activation takes over instance() even from a page created later. The menu number is ignored.
void PCMarketplacePage::activateMenu(int /*num*/) {
    initialize();
    Instance() = this;
}

void PCMarketplacePage::initialize() {
    // The label's parent is switched rather than the label, so whatever stands beside the number
    // goes with it. The loadout page has no prices and hides all three.
    for (const engine::Ref<engine::Label>* l : {&itemSilverLabel, &playerSilverLabel, &playerStarLabel})
        if (engine::Label* label = l->get()) label->gameObject()->parent()->SetActive(isMarketplace);
    if (isMarketplace) {
        if (playerSilverLabel) playerSilverLabel->text = std::to_string(RurozData::Instance()->Silver());
        // Without a mission object totalStars keeps its earlier value, and that is what the label
        // then shows.
        if (RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject())
            PlayerValues::totalStars = missions->GetTotalStars();
        if (playerStarLabel) playerStarLabel->text = std::to_string(PlayerValues::totalStars);
    } else {
        ReloadMan();
        // backToTab turns the side menu on again when the player leaves for the squad page.
        if (PCMenuListManager* list = PCMenuListManager::instance()) list->sideMenuHidden = true;
        engine::AudioController::Play("UI_Swoosh");
    }
    onInitialPage = true;
    showWeaponsTab();
}

// Exactly one of the three tabs is shown afterwards. Setting currTab here keeps it in step with
// the screen, and backToTab picks its destination by it.
void PCMarketplacePage::ShowTab(MarketplaceTab tab) {
    currTab = tab;
    Shown(weaponsTab, tab == MarketplaceTab::weapons);
    Shown(gearTab, tab == MarketplaceTab::gear);
    Shown(consumablesTab, tab == MarketplaceTab::consumables);
}

// The weapons tab's start view, also used by initialize, by BACK from a weapon list and by a
// refresh that finds its list empty. It must therefore undo whatever a category list changed:
// cards, label row, heading, scrollbar and the previous and next buttons.
void PCMarketplacePage::showWeaponsTab() {
    if (isMarketplace) {
        Shown(backButton, false);
        hideStats();
    } else {
        // The loadout's start views lead back to the squad page.
        Shown(backButton, true);
        Shown(prevButton, true);
        Shown(nextButton, true);
        if (RurozSaveDataSquaddie* record = Soldier())
            if (PCCustomizeRenderCam* cam = PCCustomizeRenderCam::instance()) cam->LoadStuff(record, this);
        checkTriggerAndGasIcons();
        toggleSlotButtons();
        if (RurozGunSaveInfo* gun = SoldiersGun()) {
            if (nameGunButton) nameGunButton->setName(gun->customName);
        };
    }
    clearCards();
    // With no category open, refreshCurrentCategory does nothing until a list is chosen.
    currCategory = Category::none;
    ShowTab(MarketplaceTab::weapons);
    Shown(weaponsTabButtonHolder, true);
    Shown(weaponsTabTopOptionsHolder, false);
    Shown(gearTabButtonHolder, false);
    currWeaponTabString = "WEAPONS";
    hideScrollbar();
    onInitialPage = true;
    Shown(previewButton, !isMarketplace);
    // The marketplace hid its item panel above. The loadout keeps the panel open on its start view
    // and fills it with the soldier's gun instead of a selected card, so each group is set
    // explicitly.
    if (!isMarketplace) {
        Shown(selectedStatsGroup, true);
        Shown(hasNoStatsGroup, false);
        Shown(nothingSelectedGroup, false);
        if (statsBackground) statsBackground->color = engine::Color::white();
        if (ownedLabel) ownedLabel->gameObject()->parent()->SetActive(false);
        showWeaponStats();
        if (swatchesPanel) swatchesPanel->InitializeSwatches(nullptr);
    }
    if (PCCustomizeRenderCam* cam = PCCustomizeRenderCam::instance()) cam->UpdateColors();
}

// The gear counterpart of showWeaponsTab. The item panel is hidden in every mode here, and the
// loadout shows what the soldier wears instead.
void PCMarketplacePage::showGearTab() {
    hideStats();
    if (isMarketplace) Shown(backButton, false);
    clearCards();
    currCategory = Category::none;
    ShowTab(MarketplaceTab::gear);
    Shown(weaponsTabButtonHolder, false);
    Shown(weaponsTabTopOptionsHolder, false);
    Shown(gearTabButtonHolder, true);
    Shown(gearTabTopOptionsHolder, false);
    if (gearLabel) {
        gearLabel->text = "GEAR";
        gearLabel->gameObject()->SetActive(true);
    }
    hideScrollbar();
    onInitialPage = true;
    Shown(previewButton, false);
    if (swatchesPanel) swatchesPanel->InitializeSwatches(nullptr);
    if (!isMarketplace) {
        Shown(backButton, true);
        Shown(prevButton, true);
        Shown(nextButton, true);
        showWornGear();
    }
}

void PCMarketplacePage::showConsumablesTab() {
    if (isMarketplace) {
        displayGlobalConsumables(false);
        // With nothing to sell, displayGlobalConsumables has returned before touching the cards or
        // the tab, so the player stays on the previous view and only sees the popup.
        if (isSellback && dataList.empty()) {
            PCPopupWindow::ShowGenericPopup("NO CONSUMABLES", "You have no consumables to sell!");
            return;
        }
    } else {
        displaySwappableConsumables();
    }
    Shown(backButton, false);
    // Must come after the display call, which sets the flag to false as it does for any list. The
    // same goes for the previous and next buttons below, which displaySwappableConsumables has
    // just hidden.
    onInitialPage = true;
    Shown(previewButton, false);
    if (swatchesPanel) swatchesPanel->InitializeSwatches(nullptr);
    if (!isMarketplace) {
        Shown(prevButton, true);
        Shown(nextButton, true);
        // The slot buttons sit on this tab: their images show the soldier's consumables.
        showWornGear();
    }
}

// BACK goes one step up: from a category list to its tab's start view, and from a start view out
// to the viewed squad's menu.
void PCMarketplacePage::backToTab() {
    // The consumables tab is its own start view: an equip stays on it, and a slot list returns to it.
    if (currTab == MarketplaceTab::consumables) {
        if (!isMarketplace) showConsumablesTab();
        return;
    }
    if (onInitialPage) {
        engine::Log::Info(std::to_string(PCSquadPage::squadViewingIndex - 1));
        PCMenuListManager* list = PCMenuListManager::instance();
        // The viewed squad's own entry, found by its number.
        PCMenuListManager::MenuNode* entry =
            list ? list->SquadEntry(PCSquadPage::squadViewingIndex) : nullptr;
        // If the menu list is absent or holds no entry for this squad, the general "SquadMenu" is
        // opened with the same squad number.
        PCMenuManager::activateMenu(entry ? entry->associatedMenu : "SquadMenu",
                                    PCSquadPage::squadViewingIndex, "");
        if (list) list->sideMenuHidden = false;
        engine::AudioController::Play("UI_Swoosh");
        return;
    }
    if (currTab == MarketplaceTab::weapons)
        showWeaponsTab();
    else if (currTab == MarketplaceTab::gear)
        showGearTab();
}

// Builds one category list in three steps: collect the entries for the mode, refuse if the list
// cannot be used, then switch the view. The refusals come before currCategory, the cards and the
// label row change, so a refused button leaves the player on the list or start view they were on.
void PCMarketplacePage::ShowCategory(const CategoryRow& row, bool isRefresh) {
    Shown(previewButton, false);
    RurozData* hub = RurozData::Instance();
    std::vector<int> gunIds;
    // True only when buying. Sell-back also has isMarketplace set, yet like the loadout it lists
    // what the player owns.
    const bool marketplace = isMarketplace && !isSellback;
    if (row.category == Category::gun && !marketplace) {
        // The guns are catalogue entries, so two stored guns of one model give the same entry;
        // gunIds tells them apart and has to travel with the list to the cards.
        dataList = GetOwnedGuns(gunIds);
    } else if (marketplace) {
        // A copy of the catalogue's list: sorting and the None card never change the catalogue.
        dataList = OnSale(hub->GetCategory(row.catalogue));
    } else {
        dataList = GetOwnedItemsInCategory(row.catalogue);
    }
    if (row.part) filterDataOfAttachmentType(row.type);
    const std::string what = row.what;
    const std::string WHAT = Upper(what);
    // Tested before the popups, because a refresh follows an action rather than a click on a
    // category. Once the last suppressor is sold, for example, the list is empty and the player
    // lands on the weapons tab without being told "You have no suppressors to sell!".
    if (isRefresh && dataList.empty()) {
        if (row.gear())
            showGearTab();
        else
            showWeaponsTab();
        return;
    }
    if (isSellback && dataList.empty()) {
        PCPopupWindow::ShowGenericPopup("NO " + WHAT, "You have no " + what + " to sell!");
        return;
    }
    if (!isMarketplace) {
        // Only these two are refused when empty, since they have no None card and would show
        // nothing at all. An empty optics or vests list still offers None.
        if ((row.category == Category::gun || row.category == Category::clothes) && dataList.empty()) {
            PCPopupWindow::ShowGenericPopup("NO " + WHAT, "You have no " + what + " to equip!");
            return;
        }
        // The flag is looked up on this page through the row's member pointer; a null pointer
        // means there is no such restriction.
        if (row.allowed && !(this->*row.allowed)) {
            PCPopupWindow::ShowGenericPopup(WHAT + " NOT ALLOWED",
                                            "You can't equip " + what + " to this gun!");
            return;
        }
    }
    currCategory = row.category;
    onInitialPage = false;
    // None stands for taking something off a soldier, so buying and selling never show it.
    const bool none = row.noneCard && !isMarketplace;
    const std::string noneCategory = row.part ? "Attachments" : row.catalogue;
    setupCardsToDataList(&engine::UiAtlas::Get(row.atlas), none, noneCategory,
                         row.category == Category::gun ? gunIds : std::vector<int>{});
    // Gear rows leave the string alone, as it names weapon lists only.
    if (!row.gear()) currWeaponTabString = row.tabText;
    if (!isMarketplace || row.category == Category::gun) {
        Shown(prevButton, false);
        Shown(nextButton, false);
    }
    ShowLabelRow(&row);
    hideStats();
}

// Shows the label row of the open category's tab and marks that category in it. A null row, as the
// consumable lists pass, hides both label rows.
void PCMarketplacePage::ShowLabelRow(const CategoryRow* row) {
    const bool weapons = row && !row->gear();
    const bool gear = row && row->gear();
    Shown(weaponsTabTopOptionsHolder, weapons);
    Shown(gearTabTopOptionsHolder, gear);
    // The gear tab's heading stands where its label row goes.
    if (gearLabel) gearLabel->gameObject()->SetActive(!gear);
    if (!row) return;
    // This local struct hides engine::Label's short name, so the engine type is written out in
    // full.
    struct Label {
        Category c;
        engine::Label* label;
    };
    const Label labels[] = {{Category::gun, gunsLabel.get()},
                            {Category::optics, opticsLabel.get()},
                            {Category::ir, irLabel.get()},
                            {Category::grips, gripsLabel.get()},
                            {Category::lights, lightsLabel.get()},
                            {Category::suppressors, suppressorsLabel.get()},
                            {Category::gas, gasLabel.get()},
                            {Category::triggers, triggersLabel.get()},
                            {Category::headgear, headgearLabel.get()},
                            {Category::facegear, facegearLabel.get()},
                            {Category::vests, vestsLabel.get()},
                            {Category::clothes, clothesLabel.get()}};
    for (const Label& l : labels) {
        // Labels of the other tab are left untouched. With optics open, the eight weapon labels
        // are visited, optics becomes active and the other seven inactive, while the four gear
        // labels are skipped.
        if (Row(l.c).gear() != row->gear()) continue;
        if (l.c == row->category)
            makeActiveLabel(l.label);
        else
            makeInactiveLabel(l.label);
    }
}

// This and the following methods give each category a name that Register can bind to a button.
// refreshCurrentCategory bypasses them and goes straight to ShowCategory.
void PCMarketplacePage::displayGuns(bool r) {
    ShowCategory(Row(Category::gun), r);
}
void PCMarketplacePage::displayOptics(bool r) {
    ShowCategory(Row(Category::optics), r);
}
void PCMarketplacePage::displayIRDevices(bool r) {
    ShowCategory(Row(Category::ir), r);
}
void PCMarketplacePage::displayGrips(bool r) {
    ShowCategory(Row(Category::grips), r);
}
void PCMarketplacePage::displayLights(bool r) {
    ShowCategory(Row(Category::lights), r);
}
void PCMarketplacePage::displaySuppressors(bool r) {
    ShowCategory(Row(Category::suppressors), r);
}
void PCMarketplacePage::displayGasSystems(bool r) {
    ShowCategory(Row(Category::gas), r);
}
void PCMarketplacePage::displayTriggers(bool r) {
    ShowCategory(Row(Category::triggers), r);
}
void PCMarketplacePage::displayHeadgear(bool r) {
    ShowCategory(Row(Category::headgear), r);
}
void PCMarketplacePage::displayFacegear(bool r) {
    ShowCategory(Row(Category::facegear), r);
}
void PCMarketplacePage::displayVests(bool r) {
    ShowCategory(Row(Category::vests), r);
}
void PCMarketplacePage::displayClothes(bool r) {
    ShowCategory(Row(Category::clothes), r);
}

// Sell-back lists every owned consumable, while buying offers only those marked globalConsumable.
// An empty list on a refresh leads to the weapons tab; an empty sell-back list otherwise returns
// early, and showConsumablesTab gives the message.
void PCMarketplacePage::displayGlobalConsumables(bool isRefresh) {
    dataList.clear();
    if (isSellback) {
        dataList = GetOwnedItemsInCategory("Consumables");
    } else {
        for (RurozListDataItem* item : OnSale(RurozData::Instance()->GetCategory("Consumables")))
            if (item->globalConsumable) dataList.push_back(item);
    }
    if (isRefresh && dataList.empty()) {
        showWeaponsTab();
        return;
    }
    if (isSellback && dataList.empty()) return;
    hideStats();
    clearCards();
    hideScrollbar();
    ShowTab(MarketplaceTab::consumables);
    Shown(previewButton, false);
    currCategory = Category::consumables;
    // A refresh comes here without showConsumablesTab and so leaves this false. BACK is
    // unaffected, because backToTab checks for the consumables tab before it looks at the flag.
    onInitialPage = false;
    setupCardsToDataList(&engine::UiAtlas::Get("ItemConsumables"), false, "", {});
    ShowLabelRow(nullptr);
}

// The loadout's list of owned consumables, without a None card. It is only part of the start view:
// showConsumablesTab follows it up by showing the previous and next buttons again and the
// soldier's slots.
void PCMarketplacePage::displaySwappableConsumables() {
    hideStats();
    clearCards();
    hideScrollbar();
    ShowTab(MarketplaceTab::consumables);
    Shown(previewButton, false);
    onInitialPage = false;
    currCategory = Category::consumables;
    dataList = GetOwnedItemsInCategory("Consumables");
    Shown(prevButton, false);
    Shown(nextButton, false);
    setupCardsToDataList(&engine::UiAtlas::Get("ItemConsumables"), false, "", {});
    ShowLabelRow(nullptr);
}

void PCMarketplacePage::displayEquippableConsumables(bool isInvSlot0) {
    currCategory = Category::soldierConsumables;
    // Remembered beyond this call, so that refreshCurrentCategory can rebuild the list for the
    // same slot.
    equippingOnInvSlot0 = isInvSlot0;
    Shown(previewButton, false);
    onInitialPage = false;
    dataList = GetOwnedItemsInCategory("Consumables");
    Shown(prevButton, false);
    Shown(nextButton, false);
    // BACK leads to the tab's own list.
    if (!isMarketplace) Shown(backButton, true);
    setupCardsToDataList(&engine::UiAtlas::Get("ItemConsumables"), true, "Consumables", {});
    ShowLabelRow(nullptr);
}

void PCMarketplacePage::displayAttachments() {
    Shown(previewButton, false);
    onInitialPage = false;
    dataList.clear();
    // Taken straight from the catalogue, so unlike OnSale this keeps entries hidden from the
    // marketplace. If the category is missing, only the None card remains.
    if (std::vector<RurozListDataItem*>* all = RurozData::Instance()->GetCategory("Attachments"))
        dataList = *all;
    setupCardsToDataList(&engine::UiAtlas::Get("ItemGear"), true, "Attachments", {});
    currWeaponTabString = "ATTACHMENTS";
    if (!isMarketplace) {
        Shown(prevButton, false);
        Shown(nextButton, false);
    }
    Shown(weaponsTabTopOptionsHolder, true);
    Shown(gearTabTopOptionsHolder, false);
}

// Rebuilds the open list from current data after something in it has changed.
void PCMarketplacePage::refreshCurrentCategory() {
    switch (currCategory) {
        case Category::consumables:
            displayGlobalConsumables(true);
            return;
        case Category::soldierConsumables:
            // The list keeps filling the slot its button named.
            displayEquippableConsumables(equippingOnInvSlot0);
            return;
        // Handled here because Row would answer none with the gun row and open the gun list from a
        // start view.
        case Category::none:
            return;
        default:
            ShowCategory(Row(currCategory), true);
    }
}

void PCMarketplacePage::makeActiveLabel(engine::Label* label) {
    if (!label) return;
    // The engine's colour components run from 0 to 1; the float divisor keeps the fraction, where
    // 111 / 255 in integers would be 0.
    label->color = engine::Color(1, 111 / 255.f, 0, 1);
    // The open category's button is disabled so that it cannot be pressed again; makeInactiveLabel
    // enables it once another category opens.
    if (auto* b = label->gameObject()->GetComponent<engine::Button>()) b->setIsEnabled(false);
}

void PCMarketplacePage::makeInactiveLabel(engine::Label* label) {
    if (!label) return;
    label->color = engine::Color(192 / 255.f, 192 / 255.f, 192 / 255.f, 1);
    if (auto* b = label->gameObject()->GetComponent<engine::Button>()) b->setIsEnabled(true);
}

void PCMarketplacePage::Update() {
    const float dt = engine::Time::deltaTime();
    Object* parent = viewingParent.get();
    if (parent && parent->childCount() > 0) {
        // Cards stand three to a row, and adding 2 rounds a partly filled row up: 12 cards give 4
        // rows, 13 give 5.
        const int rows = int((cardList.size() + 2) / 3);
        if (rows < 5) return;
        const float t = viewingScrolly ? viewingScrolly->ScrollPoint() : 0;
        // Rows are 100 units high and four of them need no scrolling, so the travel is whatever
        // exceeds 400. With 14 cards there are 5 rows and 100 units of travel, and a scroll point
        // of 0.5 lifts the list by 50. Without a scrollbar the point is 0 and the list stays at
        // its top.
        parent->transform().setLocalPosition({0, t * float(rows * 100 - 400), 0});
    }
    UpdateSoldierView(dt);
}
