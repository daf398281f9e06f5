/*
 * Drives the detail panels through the opened menu: a test prepares a squad and its records, opens
 * the menu, brings a panel into view and taps a widget on it, or inspects the tabs as they were
 * built. Results are read from the save records, the slider's current panel and the soldier cards.
 * Records that a tab is to show have to exist before the tab is filled. Settle has to follow a
 * scroll, since a tap is aimed at the widget's position on the screen.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/detail/RurozDetailToggleButton.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"

namespace {

// The detail screens in the menu scene as the game builds it, on the real catalogue.
class DetailPanelMenuTest : public MenuTest {
protected:
    // The two registrations come after the base set-up and before OpenMenu, which is left to the
    // test so that it can change the records first.
    void SetUp() override {
        MenuTest::SetUp();
        RurozDetailScreens::Register();
        RurozWorkbenchScreens::Register();
    }
    // Searches from the given panel, so a widget of the same name on another panel is not hit. A
    // failed ASSERT returns from this helper alone; the calling test runs on and meets the missing
    // tap in its own expectations.
    static void TapIn(engine::Object* panel, const std::string& widget) {
        auto* w = RurozHelper::GetComponent<engine::Widget>(panel, widget);
        ASSERT_NE(w, nullptr) << widget;
        auto center = w->ScreenCenter();
        ASSERT_TRUE(center.has_value()) << widget;
        UiDriver::TapAt(*center);
        Settle();
    }
};

TEST_F(DetailPanelMenuTest, EveryShopCategoryHasItsTabOfPanels) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    for (const char* category : {"Guns", "Attachments", "Consumables", "GearVests"}) {
        SCOPED_TRACE(category);
        RurozTab* tab = root->GetTab(RurozDetailScreens::TabName(category));
        ASSERT_NE(tab, nullptr);
        auto* list = tab->tab->GetComponent<RurozItemListTab>();
        ASSERT_NE(list, nullptr);
        // A tab without items would let the loop below pass with nothing checked.
        EXPECT_GT(list->lastItemCount, 0);
        // rfind with position 0 matches at the start of the name or not at all, so 0 means the
        // name begins with the tab's name and "Panel"; the number that follows is left open.
        for (RurozDetailPanel* panel : list->Panels()) {
            EXPECT_EQ(panel->gameObject()->name().rfind(RurozDetailScreens::TabName(category) + "Panel", 0),
                      0u);
            if (std::string(category) == "Consumables") {
                EXPECT_TRUE(panel->data->globalConsumable);
            }
        }
    }
    ASSERT_NE(RurozEquipTab::Instance(), nullptr);
    EXPECT_NE(engine::Object::FindIncludingInactive("EquipPanel"), nullptr);
}

// An equip list hands its rows to the equip tab; the panel's equip button dresses the soldier and the
// menu goes back to where the player came from.
TEST_F(DetailPanelMenuTest, EquippingFromTheEquipTab) {
    HaveSquad();
    RurozData* hub = RurozData::Instance();
    RurozListDataGear* vest = nullptr;
    for (RurozListDataItem* item : *hub->GetCategory("GearVests"))
        if (item->name != "None" && !vest) vest = dynamic_cast<RurozListDataGear*>(item);
    ASSERT_NE(vest, nullptr);
    std::string objectName = vest->gameObject()->name();
    // The vest goes into the inventory and the soldier's own is cleared, so the final count of 0
    // together with the soldier's record shows that this copy moved.
    hub->CreateInventoryObject()->AddItem(objectName, "GearVests");
    RurozSaveDataSquaddie* soldier = hub->GetSquaddie(1, 2);
    soldier->vest = "";
    RurozUISlider* root = OpenMenu();
    ASSERT_EQ(root->GetCurrPanel(), "MainPanel");

    // The 2 names the soldier to dress, the one GetSquaddie(1, 2) returned above.
    RurozEquipTab::Instance()->Fill({{vest, 0, 0}}, 2, 0, nullptr);
    root->ScrollTo("EquipTabPanel0");
    Settle();
    ASSERT_EQ(root->GetCurrPanel(), "EquipTabPanel0");
    engine::Object* panel = engine::Object::Find("EquipTabPanel0");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text("Title").empty(), false);
    TapIn(panel, "PurchasableButton");
    EXPECT_EQ(soldier->vest, objectName);
    EXPECT_EQ(hub->CreateInventoryObject()->HasItem(objectName), 0);
    EXPECT_NE(root->GetCurrTab(), RurozDetailScreens::kEquipTab) << "the menu went back";
}

// A custom gun's equip panel opens the workbench on that gun.
TEST_F(DetailPanelMenuTest, TheWorkbenchShortcutOpensTheWorkbenchOnThePanelsGun) {
    HaveSquad();
    RurozData* hub = RurozData::Instance();
    auto* guns = dynamic_cast<RurozSaveDataGuns*>(hub->GetSave("GunDatabase"));
    RurozListDataWeapon* carbine = RurozListDataWeapon::GetGunEntry("Prefab_SOPMOD");
    ASSERT_NE(carbine, nullptr);
    RurozGunSaveInfo gun;
    gun.baseGunId = gun.originalGunId = "Prefab_SOPMOD";
    // 55 is the number the gun is stored under. The row given to Fill repeats it, and the
    // workbench must report it at the end, so it has to travel from the row through the shortcut.
    guns->Add(gun, "Spare", false, 55);
    RurozUISlider* root = OpenMenu();
    RurozEquipTab::Instance()->Fill({{carbine, 0, 55}}, 1, 0, nullptr);
    root->ScrollTo("EquipTabPanel0");
    Settle();
    engine::Object* panel = engine::Object::Find("EquipTabPanel0");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RurozHelper::GetChild(panel, "WorkbenchShortcut")->activeInHierarchy());
    TapIn(panel, "WorkbenchShortcut");
    RunFrames(2);
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), RurozWorkbenchDetailsPanel::kPanelName);
    ASSERT_NE(RurozWorkbenchDetailsPanel::Find(), nullptr);
    EXPECT_EQ(RurozWorkbenchDetailsPanel::Find()->customGunNumber, 55);
}

// A panel's stat toggle switches every soldier card's display and redraws the active cards of its own tab
// at once; others take the mode at their next refresh, and a sliding menu refuses the tap.
TEST_F(DetailPanelMenuTest, TheStatToggleSwitchesTheCardsOfItsScreen) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    const std::string tabName = RurozDetailScreens::TabName("Guns");
    root->ScrollTo(tabName + "Panel0");
    Settle();
    engine::Object* panel = engine::Object::Find(tabName + "Panel0");
    ASSERT_NE(panel, nullptr);
    engine::Object* tab = panel->parent();
    // Three cards for three cases: active in the panel's tab, inactive in the same tab, and active
    // but outside the tab.
    RurozSoldierPreview* shown = RurozSoldierPreview::Create(tab, 1);
    RurozSoldierPreview* hidden = RurozSoldierPreview::Create(tab, 2);
    hidden->gameObject()->SetActive(false);
    RurozSoldierPreview* elsewhere = RurozSoldierPreview::Create(nullptr, 3);
    RunFrames(2);
    // The counts are read after two frames, so work done while the cards come up is not taken for
    // a redraw by the toggle.
    const int shownBefore = shown->computeCount, hiddenBefore = hidden->computeCount,
              elsewhereBefore = elsewhere->computeCount;
    ASSERT_EQ(RurozSoldierPreview::getCurrStatMode(), RurozSoldierPreview::statMode::hiMedLo);

    // With the flag set by hand and OnClick called directly, no real slide has to be timed. The
    // flag must be cleared again before TapIn, or that tap would be refused too.
    root->hasScrolled = true;
    RurozHelper::GetComponent<RurozDetailToggleButton>(panel, "StatModeToggle")->OnClick();
    EXPECT_EQ(RurozSoldierPreview::getCurrStatMode(), RurozSoldierPreview::statMode::hiMedLo) << "refused";
    root->hasScrolled = false;

    TapIn(panel, "StatModeToggle");
    EXPECT_EQ(RurozSoldierPreview::getCurrStatMode(), RurozSoldierPreview::statMode::blocks);
    EXPECT_GT(shown->computeCount, shownBefore);
    EXPECT_TRUE(RurozHelper::GetChild(shown->gameObject(), "Summary")->activeSelf()) << "bars at once";
    EXPECT_FALSE(RurozHelper::GetChild(shown->gameObject(), "SummaryHiMedLo")->activeSelf());
    EXPECT_EQ(hidden->computeCount, hiddenBefore);
    EXPECT_EQ(elsewhere->computeCount, elsewhereBefore);
    // The second tap leads from blocks back to hiMedLo, and the card's two summaries change places
    // again.
    TapIn(panel, "StatModeToggle");
    EXPECT_EQ(RurozSoldierPreview::getCurrStatMode(), RurozSoldierPreview::statMode::hiMedLo);
    EXPECT_TRUE(RurozHelper::GetChild(shown->gameObject(), "SummaryHiMedLo")->activeSelf());
}

}  // namespace
