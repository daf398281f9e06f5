#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozPurchaseItemEvent.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/HublaneBridge.h"
#include "support/TempDir.h"

namespace {

// Stands for the detail panel that owns a buy button: it counts its redraws.
class StandInPanel : public engine::Component {
public:
    int refreshed = 0;
};

class BuyTest : public ShopTest {
protected:
    // The squad and its selection come before OpenMenu, so the menu is built over data that
    // already holds them.
    void SetUp() override {
        ShopTest::SetUp();
        HaveSquad(1);
        PlayerValues::CurrentlySelectedSquadIndex(1);
        root = OpenMenu();
    }
    // A buy button for `entry` on the shop front, owned by a stand-in detail panel.
    RurozPurchaseItemEvent* BuyButton(const std::string& category, const std::string& entry) {
        // The shop front is scrolled to only when Find doesn't return it, so later calls in a test
        // reuse the panel already there.
        engine::Object* front = engine::Object::Find("MarketPanel");
        if (!front) {
            root->ScrollTo("MarketPanel");
            Settle();
            front = engine::Object::Find("MarketPanel");
        }
        engine::Button* b = RurozMenuLayout::AddButton(front, "PurchasableButton", "BUY", {0, -230, 0});
        panel = front->AddComponent<StandInPanel>();
        // The redraw callback holds a Ref to the panel and tests it before use, so a redraw
        // arriving after the panel is gone counts nothing instead of touching a dead object.
        auto* buy = RurozPurchaseItemEvent::AttachToPanel(
            *b->gameObject(), *panel, RurozData::Instance()->Get(category, entry, false), [] { return 0; },
            [p = engine::Ref<StandInPanel>(panel)] {
                if (p) ++p->refreshed;
            });
        // The button needs a frame to start: OnClick does nothing while its started flag is false.
        RunFrames(1);
        return buy;
    }
    static std::string BoxHeader() {
        return engine::Object::Find("MessageBox")
            ->FindDescendant("Header")
            ->GetComponent<engine::Label>()
            ->text;
    }
    // HasItem gives a quantity, not a yes or no: after buying three lockpicks it returns 3.
    static int Inventory(const std::string& name) {
        return RurozData::Instance()->CreateInventoryObject()->HasItem(name);
    }

    RurozUISlider* root = nullptr;
    StandInPanel* panel = nullptr;
};

// Three lockpicks at 40: the balance falls by three prices, the inventory holds three more, the header
// bar and the shop card's "Count" show it, and a restart reads the same balance from its stored form.
TEST_F(BuyTest, AQuantityOfThreeIsBoughtThreeTimesAndOutlivesARestart) {
    TempDir dir;
    const auto file = dir / "settings.db";
    // The fixture's SetUp has already made data and a menu without this file, so all of it is
    // dropped and built again. The base SetUp is called because BuyTest's own would open the menu
    // before the store is open.
    engine::ResetRegistry::ResetAll();
    ShopTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    HaveSquad(1);
    RurozData::Instance()->Silver(1000);
    RurozData::Instance()->SaveAll();
    // ResetAll did away with the earlier menu, so root must be taken anew before anything uses it.
    root = OpenMenu();
    BuyButton("Consumables", "conLockpick");
    ASSERT_TRUE(Tap("LabelButton3"));
    ASSERT_TRUE(Tap("PurchasableButton"));
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    EXPECT_EQ(BoxHeader(), "How many?");
    // The box starts at a quantity of one, so two taps on the right arrow make three: 3 * 40 =
    // 120, and 1000 - 120 leaves 880.
    ASSERT_TRUE(Tap("RightArrow"));
    ASSERT_TRUE(Tap("RightArrow"));
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_EQ(RurozData::Instance()->Silver(), 1000 - 3 * 40);
    EXPECT_EQ(Inventory("conLockpick"), 3);
    EXPECT_EQ(Text("SilverLabel"), "880");
    // One redraw for the whole purchase, not one for each of the three units.
    EXPECT_EQ(panel->refreshed, 1);
    root->ScrollTo("ShopConsumablesPanel");
    Settle();
    RunFrames(1);
    EXPECT_EQ(engine::Object::Find("ShopConsumablesCard0")
                  ->FindDescendant("Count")
                  ->GetComponent<engine::Label>()
                  ->text,
              "3");

    // Must come before the reset below, which clears memory; the second half of the test reads
    // only what reached the file.
    ASSERT_TRUE(engine::SettingsStore::Save());
    // A new process: everything in memory gone, the same file read again.
    engine::ResetRegistry::ResetAll();
    ShopTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    EXPECT_EQ(ZiruvOrava::GetInt("Quillmarsh", 0), 1);
    // The default of -1 can't be mistaken for a balance, so a missing entry fails here instead of
    // passing as zero.
    EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", -1), 880);
    EXPECT_EQ(RurozData::Instance()->Silver(), 880);
    EXPECT_EQ(Inventory("conLockpick"), 3);
    OpenMenu();
    EXPECT_EQ(Text("SilverLabel"), "880");
    // Runs while the temporary directory still exists, as dir is destroyed only when the test body
    // ends.
    engine::SettingsStore::ResetForTests();
}

// The same purchase on the consumable's own detail panel, as the shop shows it: its buy button opens the
// box, three are bought, and the panel's own "Count" and the header bar show the result.
TEST_F(BuyTest, ThreeBoughtOnAConsumablesDetailPanelShowOnThePanel) {
    RurozData::Instance()->Silver(1000);
    RurozTab* tab = root->GetTab(RurozDetailScreens::TabName("Consumables"));
    ASSERT_NE(tab, nullptr);
    // Showing the tab refills its list, so the panel is looked up again once it is on screen.
    auto lockpickPanel = [tab] {
        RurozDetailPanel* panel = nullptr;
        for (RurozDetailPanel* p : tab->tab->GetComponent<RurozItemListTab>()->Panels())
            if (p->data && p->data->gameObject()->name() == "conLockpick") panel = p;
        return panel;
    };
    ASSERT_NE(lockpickPanel(), nullptr);
    // Kept as a string because the panel pointer may not outlive the refill that ScrollTo sets
    // off.
    const std::string panelName = lockpickPanel()->gameObject()->name();
    root->ScrollTo(panelName);
    Settle();
    RunFrames(1);
    RurozDetailPanel* panel = lockpickPanel();
    ASSERT_NE(panel, nullptr);
    // Looks for the widget under one panel only, since other panels can hold a widget of the same
    // name. A failed ASSERT inside the lambda leaves the lambda, not the test, so the caller
    // checks the outcome itself.
    auto tapIn = [](engine::Object* under, const std::string& widget) {
        auto* w = RurozHelper::GetComponent<engine::Widget>(under, widget);
        auto centre = w ? w->ScreenCenter() : std::nullopt;
        ASSERT_TRUE(centre.has_value()) << widget;
        UiDriver::TapAt(*centre);
        Settle();
    };
    tapIn(panel->gameObject(), "PurchasableButton");
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    EXPECT_EQ(BoxHeader(), "How many?");
    ASSERT_TRUE(Tap("RightArrow"));
    ASSERT_TRUE(Tap("RightArrow"));
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_EQ(RurozData::Instance()->Silver(), 1000 - 3 * 40);
    EXPECT_EQ(Inventory("conLockpick"), 3);
    EXPECT_EQ(Text("SilverLabel"), "880");
    auto* count = RurozHelper::GetComponent<engine::Label>(panel->gameObject(), "Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "3");
    EXPECT_TRUE(RurozHelper::GetChild(panel->gameObject(), "PurchasableButton")->activeInHierarchy())
        << "a multi-purchase entry stays on sale";
}

// Refusals change nothing.
TEST_F(BuyTest, TooLittleSilverIsRefusedFirstByThePriceThenByTheBox) {
    RurozData* hub = RurozData::Instance();
    auto* blueprint = hub->Get("Guns", "Blueprint_SOPMOD", false);
    // The second case depends on this gap: a balance equal to silverCost passes the button's check
    // but can't cover the gun with its parts.
    ASSERT_GT(blueprint->SilverCostWithAccessories(), blueprint->silverCost) << "its parts raise its price";
    struct Case {
        std::string what;
        int balance;
        std::string header;
        bool okStaysOpen;
    };
    // One silver short of the bare price gives the refusal box, which OK closes. Exactly the bare
    // price opens the quantity box, where OK is refused and the box stays up.
    const Case cases[] = {{"below the price", blueprint->silverCost - 1, "Not enough silver", false},
                          {"equal to the price without the parts", blueprint->silverCost, "How many?", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub->Silver(c.balance);
        const size_t guns = RurozSaveDataGuns::GunSave().size();
        RurozPurchaseItemEvent* buy = BuyButton("Guns", "Blueprint_SOPMOD");
        ASSERT_TRUE(Tap("PurchasableButton"));
        ASSERT_TRUE(RurozMessageBox::IsOpen());
        EXPECT_EQ(BoxHeader(), c.header);
        ASSERT_TRUE(Tap("OKButton"));
        EXPECT_EQ(RurozMessageBox::IsOpen(), c.okStaysOpen);
        if (RurozMessageBox::IsOpen()) {
            ASSERT_TRUE(Tap("CancelButton"));
        }
        EXPECT_EQ(hub->Silver(), c.balance);
        EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), guns);
        // Without this the next case would have two widgets called PurchasableButton, and the tap
        // could land on the old one.
        engine::Object::DestroyImmediate(buy->gameObject());
    }
}

TEST_F(BuyTest, TapsBeforeTheFirstFrameOrDuringASlideDoNothing) {
    RurozData::Instance()->Silver(1000);
    RurozPurchaseItemEvent* buy = BuyButton("Consumables", "conLockpick");
    // Each guard is tried alone: the flag is put back before sliding is switched off, and sliding
    // is restored before the detach.
    buy->started = false;
    buy->OnClick();
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    buy->started = true;
    root->enableSliding = false;
    buy->OnClick();
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    // A panel whose button equips switches the buying off.
    root->enableSliding = true;
    RurozPurchaseItemEvent::Detach(*buy->gameObject());
    buy->OnClick();
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    // Attaching again makes the same component work, even with null callbacks. The box opening now
    // shows that the earlier silence came from the guards and not from a dead button.
    RurozPurchaseItemEvent::AttachToPanel(*buy->gameObject(), *panel, buy->dataItem.get(), nullptr, nullptr);
    buy->OnClick();
    EXPECT_TRUE(RurozMessageBox::IsOpen());
}

// A new player's first squad is recruited at once, with 1000 silver given for it.
TEST_F(BuyTest, TheFirstRecruitAddsAThousandAndBuysWithoutABox) {
    RurozData* hub = RurozData::Instance();
    hub->Silver(0);
    RurozPurchaseItemEvent* buy = BuyButton("Squads", "Squad1");
    // The button is moved from the panel route to the squad screen's. With the owned count set to
    // zero, anySquadOwned returns false, which is the first-recruit case.
    buy->panel = {};
    buy->squadSelect.screen = panel;
    buy->squadSelect.anySquadOwned = [] { return RurozData::numSquadsOwned() > 0; };
    RurozData::numSquadsOwned(0);
    const int price = buy->dataItem->silverCost;
    ASSERT_TRUE(Tap("PurchasableButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    // From a balance of 0, the gift of 1000 less the price is left, so the gift arrives and the
    // price is still charged.
    EXPECT_EQ(hub->Silver(), 1000 - price);
    EXPECT_EQ(Inventory("Squad1"), 1);
}

TEST_F(BuyTest, OnlyAGunOfAContentSetRaisesTheExpansionTag) {
    RurozData* hub = RurozData::Instance();
    hub->Silver(100000);
    auto count = [] {
        int n = 0;
        for (const auto& e : SentEvents()) n += e.tag.find("buyexpansionweapon") != std::string::npos;
        return n;
    };
    // Sent events add up across both passes, so the order matters: after set 0 the count is 0,
    // after set 1 it is 1, and each equals contentSet. Reversed, the pass for set 0 would still
    // see the earlier event.
    for (int contentSet : {0, 1}) {
        RurozPurchaseItemEvent* buy = BuyButton("Guns", "Prefab_M9");
        buy->dataItem->fallowbyContentSet = contentSet;
        // BuyTheThing is called without opening the box, so the quantity is set by hand.
        RurozMessageBox::currQty = 1;
        buy->BuyTheThing();
        EXPECT_EQ(count(), contentSet) << "content set " << contentSet;
        engine::Object::DestroyImmediate(buy->gameObject());
    }
}

}  // namespace
