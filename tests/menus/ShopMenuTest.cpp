/*
 * Taps through the shop's screens by widget name and checks what a press leaves in the labels, the
 * records and the inventory. The tests share one route: put the squad, silver or guns in place,
 * build the menu with OpenMenu, bring a panel or list into view, let it settle, then press and
 * compare. RurozData holds the state that screens and checks both read, so what a screen is to
 * show has to be there before its cards are looked up. The first test also saves, resets and
 * reopens the store to read the same figures back.
 */
#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/equip/RurozEventPickConsumable.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/TempDir.h"

namespace {

// The shop, its detail panels and the equip screens as the game builds them, driven by widget names.
class ShopMenuTest : public ShopTest {
protected:
    // The search starts at one panel because widget names such as "PurchasableButton" recur on
    // several panels. The tap goes to the widget's centre on screen, so the widget must be laid
    // out and the panel scrolled to first. A failed ASSERT ends just this helper; the calling test
    // carries on with its next line.
    static void TapIn(engine::Object* panel, const std::string& widget) {
        auto* w = RurozHelper::GetComponent<engine::Widget>(panel, widget);
        ASSERT_NE(w, nullptr) << widget;
        auto center = w->ScreenCenter();
        ASSERT_TRUE(center.has_value()) << widget;
        UiDriver::TapAt(*center);
        Settle();
    }
    // HasItem answers with a count, not a yes or no, which is why the purchase test can expect
    // before + 3.
    static int Inventory(const std::string& name) {
        return RurozData::Instance()->CreateInventoryObject()->HasItem(name);
    }
    // Gives null when there is no such object, when it has no equip event or when the event holds
    // no entry, so a caller can probe card names that may not exist.
    static RurozListDataItem* CardEntry(const std::string& card) {
        engine::Object* o = engine::Object::Find(card);
        auto* event = o ? o->GetComponent<RurozEquipEvent>() : nullptr;
        return event ? event->data.get() : nullptr;
    }
};

// From the shop's supplies grid to a consumable's panel: its buy button asks for a quantity, and three
// are bought at three prices; the header bar and the panel's "Count" show it, and a restart reads the
// same balance from its stored form.
TEST_F(ShopMenuTest, ThreeConsumablesBoughtOnTheirDetailPanel) {
    TempDir dir;
    const auto file = dir / "settings.db";
    // gtest has already run SetUp once for this test. The reset drops that state, so SetUp is
    // called again by hand before the store is opened on the file.
    engine::ResetRegistry::ResetAll();
    ShopTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    HaveSquad(1);
    RurozData::Instance()->Silver(1000);
    RurozData::Instance()->SaveAll();
    RurozUISlider* root = OpenMenu();
    // The card is looked up by name further down, so the scroll must have settled and a frame must
    // have run before that.
    root->ScrollTo("ShopConsumablesPanel");
    Settle();
    RunFrames(1);
    RurozListDataItem* entry = CardEntry("ShopConsumablesCard0");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(Tap("ShopConsumablesCard0"));
    const std::string panelName = root->GetCurrPanel();
    // rfind with position 0 is a "starts with" test: the end of the panel's name depends on the
    // entry, so just the prefix is fixed.
    ASSERT_EQ(panelName.rfind("ConsumablesDetailTabPanel", 0), 0u) << panelName;
    engine::Object* panel = engine::Object::Find(panelName);
    ASSERT_NE(panel, nullptr);
    const int price = entry->silverCost;
    // With a price of 0 the balance would stay at 1000 and the checks on payment would prove
    // nothing.
    ASSERT_GT(price, 0);
    // The inventory counts by the entry's object name. Name and price are copied here, and the
    // checks after the restart use these copies instead of the entry, which belongs to the menu
    // before the reset.
    const std::string name = entry->gameObject()->name();
    const int before = Inventory(name);

    TapIn(panel, "PurchasableButton");
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    // The quantity starts at one, so two presses make it three.
    ASSERT_TRUE(Tap("RightArrow"));
    ASSERT_TRUE(Tap("RightArrow"));
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    // At a price of 150, for example, 1000 - 450 leaves 550.
    const int balance = 1000 - 3 * price;
    EXPECT_EQ(RurozData::Instance()->Silver(), balance);
    EXPECT_EQ(Inventory(name), before + 3);
    EXPECT_EQ(Text("SilverLabel"), std::to_string(balance));
    auto* count = RurozHelper::GetComponent<engine::Label>(panel, "Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, std::to_string(before + 3));

    // The save has to come before the reset, as the second half reads its figures from the file.
    ASSERT_TRUE(engine::SettingsStore::Save());
    engine::ResetRegistry::ResetAll();
    ShopTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    // The defaults 0 and -1 here and on the next line differ from the expected values, so a
    // missing key cannot pass for a stored one.
    EXPECT_EQ(ZiruvOrava::GetInt("Quillmarsh", 0), 1);
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", -1), balance);
    EXPECT_EQ(RurozData::Instance()->Silver(), balance);
    EXPECT_EQ(Inventory(name), before + 3);
    OpenMenu();
    EXPECT_EQ(Text("SilverLabel"), std::to_string(balance));
    engine::SettingsStore::ResetForTests();
}

// A grid that serves a soldier (as his screen sets it up): a card press leaves the request with the equip
// tab and shows the entry's equip panel, whose button dresses the soldier from the inventory.
TEST_F(ShopMenuTest, AnEquipCardPressEquipsThroughTheEquipTab) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozData* hub = RurozData::Instance();
    hub->CreateInventoryObject()->AddItem("vestChestRig", "GearVests");
    RurozSaveDataSquaddie* soldier = hub->GetSquaddie(1, 2);
    // Emptied first, so that a vest found later can only come from the panel's button.
    soldier->vest = "";
    RurozUISlider* root = OpenMenu();
    // The lookup includes inactive objects because the list is changed before its panel has been
    // scrolled to.
    engine::Object* panelObject = engine::Object::FindIncludingInactive("ShopVestsPanel");
    ASSERT_NE(panelObject, nullptr);
    auto lists = RurozHelper::GetComponents<RurozItemList>(panelObject);
    ASSERT_EQ(lists.size(), 1u);
    RurozItemList* list = lists[0];
    list->useInventoryCategory = "GearVests";
    list->detailTab = "EquipTab";
    list->preActivateTab = false;
    list->soldierID = 2;
    root->ScrollTo("ShopVestsPanel");
    Settle();
    // Switching the list off and on makes it build its cards from the fields set above; the frame
    // after it lets that happen before the search.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    RunFrames(1);
    // The inventory's vests, after the category's "None" when it has one.
    int card = -1;
    // Stops at the first match and skips cards that do not exist. With "None" on card 0 and the
    // vest on card 1, card becomes 1 and the panel to expect is "EquipTabPanel1".
    for (int i = 0; i < 3 && card < 0; ++i)
        if (RurozListDataItem* e = CardEntry("ShopVestsCard" + std::to_string(i));
            e && e->name == "vestChestRig")
            card = i;
    ASSERT_GE(card, 0);
    const std::string cardName = "ShopVestsCard" + std::to_string(card);
    const std::string panelName = "EquipTabPanel" + std::to_string(card);

    ASSERT_TRUE(Tap(cardName));
    RurozEquipTab* handler = RurozEquipTab::Instance();
    ASSERT_NE(handler, nullptr);
    // The press has handed the soldier to the equip tab, but his record is still untouched.
    EXPECT_EQ(handler->soldierID, 2);
    ASSERT_EQ(root->GetCurrPanel(), panelName);
    EXPECT_EQ(soldier->vest, "") << "not before the panel's button";
    TapIn(engine::Object::Find(panelName), "PurchasableButton");
    EXPECT_EQ(soldier->vest, "vestChestRig");
    // The one vest added above has moved from the inventory to the soldier.
    EXPECT_EQ(Inventory("vestChestRig"), 0);
}

// An item slot's picker fills a data-fed card list of the shop's look with "None" and the slot
// consumables; a picked card fills the slot.
TEST_F(ShopMenuTest, APickerListsItsEntriesOnTheCardList) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    OpenMenu();
    engine::Object* holder = engine::Object::Create("PickerPanel", engine::Object::Find("MainPanel"));
    // Kept inactive until the prefabs and the name prefix are set, so the list does not start
    // without them.
    holder->SetActive(false);
    auto* list = holder->AddComponent<RurozItemListCustom>();
    list->cardPrefab = RurozMarketScreens::CustomCardMaker();
    list->prevPrefab = RurozMarketScreens::CustomJumpMaker(true);
    list->nextPrefab = RurozMarketScreens::CustomJumpMaker(false);
    list->cardNamePrefix = "Picker";
    holder->SetActive(true);
    RunFrames(1);

    auto* picker = engine::Object::Create("ItemSlot1")->AddComponent<RurozEventPickConsumable>();
    picker->list = list;
    picker->soldierID = 1;
    picker->consumableSlot = 1;
    picker->OnClick();
    RunFrames(1);
    ASSERT_GE(list->items.size(), 2u);
    ASSERT_EQ(list->items.size(), list->itemDisplays.size());
    // any_cast throws on another type, so "None" must carry a null pointer of the entry type and
    // not an empty any.
    EXPECT_EQ(std::any_cast<RurozListDataItem*>(list->items[0]), nullptr);
    EXPECT_EQ(list->itemDisplays[0].name, "None");
    for (size_t i = 1; i < list->items.size(); ++i) {
        RurozListDataItem* entry = std::any_cast<RurozListDataItem*>(list->items[i]);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->globalConsumable) << entry->name;
    }
    EXPECT_TRUE(MenuTest::Shown("PickerCard0"));

    // Passes over further entries named "None" but stops at the last index, so pick stays in
    // range. With three items and the second named "None", it ends at 2.
    size_t pick = 1;
    while (pick + 1 < list->items.size() &&
           std::any_cast<RurozListDataItem*>(list->items[pick])->name == "None")
        ++pick;
    RurozListDataItem* chosen = std::any_cast<RurozListDataItem*>(list->items[pick]);
    list->onSelectItem(list->items[pick]);
    // The picker counts slots from one and the record from zero: consumableSlot 1 fills invSlot0.
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 1)->invSlot0, chosen->gameObject()->name());
}

// A "MY GUNS" card jumps to its own gun's panel: the tab of custom guns builds them when shown.
TEST_F(ShopMenuTest, AGunCardJumpsToItsGunsPanel) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    auto* records = dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
    auto add = [records](const std::string& base, const std::string& name) {
        RurozGunSaveInfo gun;
        gun.baseGunId = gun.originalGunId = base;
        return records->Add(gun, name, true, 0);
    };
    add("Prefab_M9", "Sidearm");
    // The second gun is the one pressed, so a jump that went to the first panel regardless would
    // fail. Its number is kept for the check on the panel.
    const int second = add("Prefab_M870", "Door Kicker");
    RurozUISlider* root = OpenMenu();
    root->ScrollTo("MyGunsPanel");
    Settle();
    RunFrames(1);
    ASSERT_TRUE(Tap("MyGunsCard1"));
    ASSERT_EQ(root->GetCurrPanel(), "CustomGunsDetailTabPanel1");
    auto* panel = engine::Object::Find("CustomGunsDetailTabPanel1")->GetComponent<RurozDetailPanel>();
    ASSERT_NE(panel, nullptr);
    // An empty optional is unequal to any number, so a panel without a custom gun fails here too.
    EXPECT_EQ(panel->customGunId, std::optional<int32_t>(second));
    EXPECT_EQ(panel->data->name, "Prefab_M870");
    auto* title = RurozHelper::GetComponent<engine::Label>(panel->gameObject(), "Title");
    ASSERT_NE(title, nullptr);
    // The entry's name is that of the base gun; the gun's own name is looked for in the title,
    // which may hold more text.
    EXPECT_NE(title->text.find("Door Kicker"), std::string::npos) << title->text;
}

}  // namespace
